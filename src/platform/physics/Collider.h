#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Component.h"

class btCollisionShape;

namespace bl {

class Rigidbody;
struct ColliderState;

// Base of the shapes. A collider belongs to the nearest live Rigidbody on its object or
// above it and moves with it; without one it is static and follows its object's transform.
// A trigger collider takes no part in contacts and reports bodies passing through it.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on);
  // Offset of the shape in the object's own axes.
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& c);
  // The rigid body this collider moves with, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

  // Engine side.
  ColliderState& state() { return *state_; }
  // A new shape at this scale of the object, centre offset not included; owned by the caller.
  virtual btCollisionShape* CreateShape(const glm::vec3& scale) const = 0;
  // Static-only shapes (triangle meshes) never join a body's compound shape.
  virtual bool staticOnly() const { return false; }

 protected:
  // Called by subclasses when their dimensions change.
  void ShapeChanged();

 private:
  std::unique_ptr<ColliderState> state_;
  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};
};

}  // namespace bl
