/*
 * Makes Bullet spheres from a radius and a scale.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace bl {

void SphereCollider::setRadius(float r) {
  radius_ = std::isfinite(r) ? std::max(std::abs(r), 1e-3f) : 0.5f;
  ShapeChanged();
}

btCollisionShape* SphereCollider::CreateShape(const glm::vec3& scale) const {
  // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, -3, 2) gives 1.5.
  const glm::vec3 s = glm::abs(scale);
  return new btSphereShape(std::max(radius_ * std::max(s.x, std::max(s.y, s.z)), 1e-3f));
}

}  // namespace bl
