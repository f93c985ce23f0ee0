#pragma once
#include "platform/physics/Collider.h"

namespace bl {

class BoxCollider : public Collider {
 public:
  // Full edge lengths in the object's own axes.
  const glm::vec3& size() const { return size_; }
  void setSize(const glm::vec3& s);
  btCollisionShape* CreateShape(const glm::vec3& scale) const override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace bl
