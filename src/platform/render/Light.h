#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace bl {

// The sun: a directional light shining along its object's forward (+Z) axis. The first
// live one lights the scene.
class Light : public Component {
 public:
  ~Light() override;
  glm::vec3 color{1.0f, 0.96f, 0.9f};
  float intensity = 1.0f;
  bool shadows = true;
  float shadowStrength = 0.65f;

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<Light*>& Live();
};

}  // namespace bl
