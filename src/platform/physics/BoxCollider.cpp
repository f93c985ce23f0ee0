/*
 * Turns a box's edge lengths into a Bullet shape and reports size changes to the base class.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert_impl.h"

namespace bl {

void BoxCollider::setSize(const glm::vec3& s) {
  size_ = glm::max(glm::abs(s), glm::vec3(1e-3f));
  ShapeChanged();
}

btCollisionShape* BoxCollider::CreateShape(const glm::vec3& scale) const {
  // Bullet takes half extents: an edge of 2 at scale 3 gives 3.
  const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(1e-3f));
  auto* box = new btBoxShape(ToBt(half));
  // Keep the margin inside small boxes (kerbs, thin walls).
  box->setMargin(std::min(0.04f, 0.5f * std::min(half.x, std::min(half.y, half.z))));
  return box;
}

}  // namespace bl
