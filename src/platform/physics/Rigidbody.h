#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/core/Component.h"
#include "platform/physics/ForceMode.h"

namespace bl {

struct RigidbodyState;

// A body moved by physics, carrying the colliders of its object and of the children that
// have no body of their own. Its object's transform follows the body after every physics
// step; moving the transform from game code moves the body. A kinematic body is held by its
// transform instead: physics and vehicles no longer move it, but it still pushes dynamic
// bodies and sets triggers off.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float kg);
  // Linear and angular drag: the share of velocity lost per second.
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool on);
  // Shows the body between its last two physics steps, so that it moves smoothly at any frame
  // rate; the object then trails the body by up to one step.
  bool interpolate() const { return interpolate_; }
  void setInterpolate(bool on) { interpolate_ = on; }
  // Centre of mass in the object's own axes (the object's origin by default).
  const glm::vec3& centerOfMass() const { return centerOfMass_; }
  void setCenterOfMass(const glm::vec3& c);

  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(const glm::vec3& w);
  // The object's pose as physics sees it.
  glm::vec3 position() const;
  glm::quat rotation() const;
  // Places the body (and its object) at once, velocity kept.
  void Teleport(const glm::vec3& position, const glm::quat& rotation);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // Force in the body's own axes.
  void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  // The usual explosion: a push away from the centre, falling off linearly to nothing at
  // `radius` (radius 0: no fall-off); the direction is taken from a centre lowered by
  // upwardsModifier, which tilts the push upwards.
  void AddExplosionForce(float force, const glm::vec3& center, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  // Engine side.
  RigidbodyState& state() const { return *state_; }
  // Brings Bullet's body in line with mass, shape, kinematic flag and gravity.
  void ApplyMassProps();

 private:
  std::unique_ptr<RigidbodyState> state_;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool interpolate_ = false;
  glm::vec3 centerOfMass_{0.0f};
};

}  // namespace bl
