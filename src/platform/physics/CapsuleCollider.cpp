/*
 * Builds a Bullet capsule from a radius and full height, replacing non-finite input with the
 * defaults.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace bl {

void CapsuleCollider::setRadius(float r) {
  radius_ = std::isfinite(r) ? std::max(std::abs(r), 1e-3f) : 0.5f;
  ShapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  height_ = std::isfinite(h) ? std::abs(h) : 2.0f;
  ShapeChanged();
}

btCollisionShape* CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  // The cross-section stays round, so the larger of the X and Z scales widens it.
  const float r = std::max(radius_ * std::max(s.x, s.z), 1e-3f);
  const float h = height_ * s.y;
  // Bullet counts the straight part only.
  return new btCapsuleShape(r, std::max(h - 2.0f * r, 0.0f));
}

}  // namespace bl
