/*
 * Steers the body by velocity towards one point, then the other, on each physics step. Rising past
 * the limit sets lifted_, which is not cleared again, so the patrol ends for good.
 */
#include "world/EnemyPatrol.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Animator.h"

void EnemyPatrol::Start() {
  body_ = GetComponent<bl::Rigidbody>();
  legs_ = GetComponent<bl::Animator>();
  groundY_ = transform().position().y;
  if (legs_) legs_->SetBool("walk", true);
}

void EnemyPatrol::FixedUpdate() {
  if (!body_ || lifted_) return;
  const glm::vec3 at = body_->position();
  if (at.y > groundY_ + liftedAbove) {
    lifted_ = true;
    if (legs_) legs_->SetBool("walk", false);
    return;
  }
  const glm::vec3 goal = towardB_ ? pointB : pointA;
  glm::vec3 to = goal - at;
  to.y = 0.0f;
  const float left = glm::length(to);
  // Arrival is judged on the ground plane within 0.3 m, which also keeps the division below away
  // from zero.
  if (left < 0.3f) {
    towardB_ = !towardB_;
    return;
  }
  const glm::vec3 dir = to / left;
  const glm::vec3 v = body_->velocity();
  // The vertical speed is kept, so falling and lifting still act on him.
  body_->setVelocity({dir.x * speed, v.y, dir.z * speed});
  // He faces where he walks.
  const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
  // The position is unchanged; only the heading is set. Walking along +x gives a yaw of 90, and
  // any tilt is removed.
  body_->Teleport(at, bl::EulerToQuat({0.0f, yaw, 0.0f}));
}
