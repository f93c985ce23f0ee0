/*
 * A collider sized by one radius, which setRadius keeps positive and CreateShape scales.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace bl {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  btCollisionShape* CreateShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace bl
