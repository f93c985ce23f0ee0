#pragma once
#include "platform/physics/Collider.h"

namespace bl {

// A capsule along the object's Y axis; height counts the end caps.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  float height() const { return height_; }
  void setHeight(float h);
  btCollisionShape* CreateShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace bl
