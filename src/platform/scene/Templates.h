#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>

namespace bl {

class GameObject;
class Scene;
class Transform;

// Packaged templates: named builders of object trees, instantiated into the loaded scene.
class Templates {
 public:
  // Builds the tree and returns its root, or nullptr after reporting why.
  using Builder = std::function<GameObject*(Scene&)>;

  static void Register(std::string name, Builder builder);
  static bool Exists(std::string_view name);
  // Creates one instance; its active objects wake (Awake, OnEnable) before this returns.
  // An unknown name or a failed build is reported and gives nullptr.
  static GameObject* Instantiate(std::string_view name, const glm::vec3& position = glm::vec3(0),
                                 const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                 Transform* parent = nullptr);
};

}  // namespace bl
