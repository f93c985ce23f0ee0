/*
 * Compares the bus body's horizontal velocity with that of the previous physics step and adds
 * large changes to RouteProgress::hardHits.
 */
#include "gameplay/BusKnocks.h"

#include "gameplay/RouteProgress.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

void BusKnocks::FixedUpdate() {
  if (!body_) body_ = GetComponent<bl::Rigidbody>();
  if (!body_ || body_->isKinematic()) {
    // Dropping the remembered velocity makes the first free step only record a new one, so being
    // released never counts as a knock.
    had_ = false;
    return;
  }
  const glm::vec3 v = body_->velocity();
  const glm::vec2 now{v.x, v.z};
  const bool jolt = had_ && glm::length(now - last_) > kJolt;
  last_ = now;
  had_ = true;
  if (!jolt) return;
  const double t = bl::Time::time();
  if (t - lastKnock_ < kOneKnock) return;
  lastKnock_ = t;
  ++RouteProgress::hardHits;
}
