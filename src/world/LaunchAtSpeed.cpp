/*
 * Spends a one-shot flag on the first physics step, even when the body is missing or kinematic;
 * OnEnable sets it again.
 */
#include "world/LaunchAtSpeed.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

void LaunchAtSpeed::FixedUpdate() {
  if (!pending_) return;
  pending_ = false;
  auto* body = GetComponent<bl::Rigidbody>();
  if (body && !body->isKinematic()) body->setVelocity(transform().forward() * speed);
}
