#include "gameplay/BusKnocks.h"

#include <glm/glm.hpp>

#include "gameplay/RouteProgress.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/time/Time.h"

void BusKnocks::OnCollisionEnter(bl::Collision& collision) {
  bl::GameObject* other = collision.gameObject;
  if (!other || !(other->CompareTag("Public") || other->CompareTag("passengers"))) return;
  if (glm::length(collision.relativeVelocity) < kHardSpeed) return;
  const double now = bl::Time::time();
  if (now - lastKnock_ < kOneKnock) return;
  lastKnock_ = now;
  ++RouteProgress::hardHits;
}
