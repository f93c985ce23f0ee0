/*
 * Holds a hinge's settings and marks them dirty when they change. The Bullet constraint itself is
 * made, replaced and removed by PhysicsSystem, which reads that mark when it syncs its joints.
 */
#include "platform/physics/HingeJoint.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/HingeJointState_impl.h"
#include "platform/physics/PhysicsSystem.h"

namespace bl {

HingeJoint::HingeJoint() : state_(std::make_unique<HingeJointState>()) {}

HingeJoint::~HingeJoint() {
  PhysicsSystem::Get().RemoveJoint(*this);
}

void HingeJoint::setConnectedBody(Rigidbody* body) {
  connected_ = body;
  state_->dirty = true;
}

void HingeJoint::setAnchor(const glm::vec3& a) {
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return;
  anchor_ = a;
  state_->dirty = true;
}

void HingeJoint::setAxis(const glm::vec3& a) {
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return;
  axis_ = a;
  state_->dirty = true;
}

void HingeJoint::setLimit(float degrees) {
  if (!std::isfinite(degrees)) return;
  // A negative limit becomes 0, so -30 allows no turn at all.
  limit_ = std::max(0.0f, degrees);
  state_->dirty = true;
}

bool HingeJoint::engaged() const {
  return state_->constraint != nullptr;
}

// Clears both pointers to the body, so that neither is compared or followed once it is gone.
// Without a connected body the joint is next made against the world.
void HingeJoint::ForgetBody(Rigidbody& body) {
  if (connected_ == &body) {
    connected_ = nullptr;
    state_->dirty = true;
  }
  if (state_->madeWith == &body) state_->madeWith = nullptr;
}

void HingeJoint::OnEnable() {
  PhysicsSystem::Get().AddJoint(*this);
}

void HingeJoint::OnDisable() {
  PhysicsSystem::Get().RemoveJoint(*this);
}

}  // namespace bl
