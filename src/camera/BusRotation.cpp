#include "camera/BusRotation.h"

#include "platform/core/MathUtil.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

void BusRotation::Update() {
  // Game time, so the wheels stand still while the clock is stopped.
  const float degrees = static_cast<float>(speed) * bl::Time::deltaTime();
  transform().setLocalRotation(transform().localRotation() *
                               bl::AngleAxis(degrees, glm::vec3(1.0f, 0.0f, 0.0f)));
}
