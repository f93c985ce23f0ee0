#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Component.h"

namespace bl {

class Rigidbody;
struct HingeJointState;

// Joins this object's rigid body to another (or to the world when none is connected) at an
// anchor, free to turn only about one axis. The joint takes hold where the bodies stand when
// it is made (enabled, or a new connected body set).
class HingeJoint : public Component {
 public:
  HingeJoint();
  ~HingeJoint() override;

  Rigidbody* connectedBody() const { return connected_; }
  void setConnectedBody(Rigidbody* body);
  // In this object's own axes.
  const glm::vec3& anchor() const { return anchor_; }
  void setAnchor(const glm::vec3& a);
  const glm::vec3& axis() const { return axis_; }
  void setAxis(const glm::vec3& a);
  // The turn allowed either way from where the joint took hold, degrees; a limit of 180 or
  // more leaves it free (the default).
  float limit() const { return limit_; }
  void setLimit(float degrees);
  // Whether both ends are in the world and the joint holds them.
  bool engaged() const;

  void OnEnable() override;
  void OnDisable() override;

  HingeJointState& state() { return *state_; }
  // Engine side: the connected body is going away.
  void ForgetBody(Rigidbody& body);

 private:
  std::unique_ptr<HingeJointState> state_;
  Rigidbody* connected_ = nullptr;
  glm::vec3 anchor_{0.0f};
  glm::vec3 axis_{1.0f, 0.0f, 0.0f};
  float limit_ = 180.0f;
};

}  // namespace bl
