/*
 * Maps names to builder functions and runs one to add an object tree to a scene. Instantiate picks
 * the scene, runs the builder between BeginBuild and EndBuild, and places the root before the
 * build ends. Registering a name again replaces its builder.
 */
#include "platform/scene/Templates.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace bl {
namespace {
std::map<std::string, Templates::Builder, std::less<>>& Builders() {
  static std::map<std::string, Templates::Builder, std::less<>> b;
  return b;
}
}  // namespace

void Templates::Register(std::string name, Builder builder) {
  Builders()[std::move(name)] = std::move(builder);
}

bool Templates::Exists(std::string_view name) {
  return Builders().count(name) != 0;
}

GameObject* Templates::Instantiate(std::string_view name, const glm::vec3& position,
                                   const glm::quat& rotation, Transform* parent) {
  auto it = Builders().find(name);
  if (it == Builders().end()) {
    LogError("no template named \"" + std::string(name) + "\"");
    return nullptr;
  }
  // A parent decides the scene; the current target counts only without one.
  Scene* scene = parent ? &parent->gameObject().scene() : Scene::target();
  if (!scene) {
    LogError("template \"" + std::string(name) + "\" instantiated with no scene loaded");
    return nullptr;
  }
  scene->BeginBuild();
  GameObject* root = nullptr;
  // A std::exception becomes a null root, so that EndBuild below still runs.
  try {
    root = it->second(*scene);
  } catch (const std::exception& e) {
    LogError("template \"" + std::string(name) + "\": " + e.what());
    root = nullptr;
  }
  if (root) {
    // Parented first, so the pose set next is relative to the parent.
    if (parent) root->transform().SetParent(parent, false);
    root->transform().setLocalPosition(position);
    root->transform().setLocalRotation(rotation);
  } else {
    LogError("template \"" + std::string(name) + "\" could not be built");
  }
  scene->EndBuild(true);
  return root;
}

}  // namespace bl
