#include "camera/SmoothFollow.h"

#include <algorithm>
#include <cmath>

#include "gameplay/SettingsKeys.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Transform.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

namespace {

constexpr float kDegToRad = 0.017453292f;

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// The yaw a rotation gives its forward, degrees, 0 facing +z, growing to the right.
float YawOf(const glm::quat& q) {
  const glm::vec3 f = q * glm::vec3(0.0f, 0.0f, 1.0f);
  return std::atan2(f.x, f.z) / kDegToRad;
}

// wanted - current, wrapped into 0..360 and taken the short way round.
float ShortTurn(float current, float wanted) {
  float d = std::fmod(wanted - current, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

}  // namespace

void SmoothFollow::SetTargets(bl::Transform* sceneTarget, bl::Transform* bus1, bl::Transform* bus2,
                              bl::Transform* bus3, bl::Transform* bus4) {
  target = sceneTarget;
  target1 = bus1;
  target2 = bus2;
  target3 = bus3;
  target4 = bus4;
}

void SmoothFollow::Start() {
  switch (bl::SettingsStore::GetInt(keys::SelectedBus, keys::SelectedBusDefault)) {
    case 1:
      target = target1;
      break;
    case 2:
      target = target2;
      break;
    case 3:
      target = target3;
      break;
    case 4:
      target = target4;
      break;
    default:  // a bus the showroom never sells: the scene's own choice stands
      break;
  }
}

void SmoothFollow::LateUpdate() {
  if (!target) return;
  const float dt = bl::Time::deltaTime();
  const glm::vec3 aim = target->position();
  const float wantedYaw = YawOf(target->rotation());
  const float wantedHeight = aim.y + height;

  bl::Transform& self = transform();
  const float yaw = YawOf(self.rotation());
  const float y = self.position().y;

  const float newYaw = yaw + ShortTurn(yaw, wantedYaw) * Clamp01(rotationDamping * dt);
  const float newHeight = y + (wantedHeight - y) * Clamp01(heightDamping * dt);

  const float r = newYaw * kDegToRad;
  glm::vec3 at = aim - glm::vec3(std::sin(r), 0.0f, std::cos(r)) * distance;
  at.y = newHeight;
  self.setPosition(at);
  // Straight above or below the target there is no way to look: keep the last heading.
  if (glm::length(glm::vec2(aim.x - at.x, aim.z - at.z)) > 1e-4f) self.LookAt(aim);
}
