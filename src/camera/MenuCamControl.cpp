#include "camera/MenuCamControl.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.h"

void MenuCamControl::Update() {
  if (!currentMount) return;
  // A NaN factor would poison the camera for good: treat it as no movement.
  const float f = std::isnan(speedFactor) ? 0.0f : std::clamp(speedFactor, 0.0f, 1.0f);
  bl::Transform& cam = transform();
  const glm::vec3 p = cam.position();
  cam.setPosition(p + (currentMount->position() - p) * f);
  cam.setRotation(glm::slerp(cam.rotation(), currentMount->rotation(), f));
}

void MenuCamControl::setMount(bl::Transform* newMount) {
  currentMount = newMount;
}
