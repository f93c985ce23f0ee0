#include "world/RoundaboutGiveWay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"

namespace {

// Off the circle traffic takes by more than this, a vehicle is not on the ring.
constexpr float kOnRing = 4.5f;
// A vehicle this close to a way in is in the way of a car coming in there.
constexpr float kAtEntry = 4.0f;

glm::vec2 Flat(const glm::vec3& v) {
  return {v.x, v.z};
}

float BearingOf(glm::vec2 v) {
  return glm::degrees(std::atan2(v.x, v.y));
}

}  // namespace

bool RoundaboutGiveWay::Waiting(const bl::AIDriver* car) const {
  return std::find(held_.begin(), held_.end(), car) != held_.end();
}

void RoundaboutGiveWay::Start() {
  if (cars.empty()) cars = bl::GameObject::FindObjectsOfType<bl::AIDriver>();
  if (buses.empty()) buses = bl::GameObject::FindGameObjectsWithTag("Bus 1");
  held_.reserve(cars.size());
}

bool RoundaboutGiveWay::Coming(glm::vec2 entry, const bl::GameObject* self, float seconds) const {
  const glm::vec2 c = Flat(centre);
  const float entryBearing = BearingOf(entry - c);
  const auto comes = [&](const bl::GameObject& o) {
    if (&o == self || !o.activeInHierarchy()) return false;
    const glm::vec2 p = Flat(o.transform().position());
    if (glm::length(p - entry) < kAtEntry) return true;
    const glm::vec2 rel = p - c;
    if (std::abs(glm::length(rel) - lane) > kOnRing) return false;
    const auto* rb = o.GetComponent<bl::Rigidbody>();
    const glm::vec2 v = rb ? Flat(rb->velocity()) : glm::vec2(0.0f);
    // Traffic circles with the island on its left: its bearing falls as it goes.
    if (rel.x * v.y - rel.y * v.x <= 0.0f) return false;
    const float upstream = std::fmod(BearingOf(rel) - entryBearing + 720.0f, 360.0f);
    const float speed = std::max(glm::length(v), 2.0f);
    return upstream < glm::degrees(speed * seconds / lane);
  };
  for (const bl::AIDriver* car : cars)
    if (comes(car->gameObject())) return true;
  for (const bl::GameObject* bus : buses)
    if (bus && comes(*bus)) return true;
  return false;
}

void RoundaboutGiveWay::FixedUpdate() {
  const glm::vec2 c = Flat(centre);
  for (bl::AIDriver* car : cars) {
    const bool was = Waiting(car);
    const bool on = car->gameObject().activeInHierarchy() && car->enabled() && !car->arrived();
    const glm::vec2 nose = Flat(car->Nose());
    glm::vec2 fwd = Flat(car->transform().forward());
    const glm::vec2* at = nullptr;
    if (on && glm::length(fwd) > 1e-3f) {
      fwd = glm::normalize(fwd);
      // The way in it comes up to, still outside the ring.
      for (const glm::vec2& e : entries) {
        const glm::vec2 to = e - nose;
        const float d = glm::length(to);
        if (d < kAskRange && d > 0.1f && glm::dot(to, fwd) > 0.7f * d &&
            glm::length(nose - c) > glm::length(e - c) - 0.5f)
          at = &e;
      }
    }
    bool wait = false;
    if (at) {
      const float toEdge = glm::dot(*at - nose, fwd);
      const auto* rb = car->GetComponent<bl::Rigidbody>();
      const float v = rb ? glm::length(rb->velocity()) : 0.0f;
      const float room = std::max(toEdge - kWaitBack - car->stopGap, 0.0f);
      // Too fast to stop short of the ring: it goes.
      const bool late = !was && v * v > 4.0f * car->brakingDecel * room;
      const float onIn = (toEdge + 8.0f) / std::max(v, 3.0f) + 1.0f;
      wait = !late && Coming(*at, &car->gameObject(), onIn);
      if (wait) {
        const glm::vec2 hold = nose + fwd * (toEdge - kWaitBack);
        car->HoldShortOf({hold.x, car->Nose().y, hold.y});
      }
    }
    if (wait && !was) held_.push_back(car);
    if (!wait && was) {
      car->LetGo();
      held_.erase(std::find(held_.begin(), held_.end(), car));
    }
  }
}

void RoundaboutGiveWay::OnDisable() {
  for (bl::AIDriver* car : held_) car->LetGo();
  held_.clear();
}
