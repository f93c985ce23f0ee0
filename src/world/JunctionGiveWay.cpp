#include "world/JunctionGiveWay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "platform/vehicle/AIDriver.h"

namespace {

glm::vec2 Flat(const glm::vec3& v) {
  return {v.x, v.z};
}

// Paths that cross: neither the same way nor the opposite way.
bool Crossing(const glm::vec2& a, const glm::vec2& b) {
  return std::abs(glm::dot(a, b)) < 0.7f;
}

}  // namespace

bool JunctionGiveWay::Place(const bl::AIDriver& car, float& toEdge, float& pastFar,
                            glm::vec2& heading) const {
  const glm::vec2 f = Flat(car.transform().forward());
  if (glm::length(f) < 1e-3f) return false;
  heading = glm::normalize(f);
  const glm::vec2 pos = Flat(car.transform().position());
  const glm::vec2 nose = Flat(car.Nose());
  const glm::vec2 c = Flat(centre);
  // Its path does not run through the square.
  const glm::vec2 right{heading.y, -heading.x};
  if (std::abs(glm::dot(c - pos, right)) > half + 1.0f) return false;
  const float length = 2.0f * glm::length(nose - pos);
  toEdge = glm::dot(c - nose, heading) - half;
  pastFar = -glm::dot(c - nose, heading) - half - length;
  return true;
}

bool JunctionGiveWay::BusInSquare(const glm::vec2& heading) const {
  for (const bl::GameObject* bus : buses) {
    if (!bus || !bus->activeInHierarchy()) continue;
    const glm::vec2 d = Flat(bus->transform().position()) - Flat(centre);
    // A bus is long: its middle this near the square has some of it in there.
    if (std::max(std::abs(d.x), std::abs(d.y)) > half + 4.0f) continue;
    if (Crossing(heading, Flat(bus->transform().forward()))) return true;
  }
  return false;
}

bool JunctionGiveWay::Holds(const bl::AIDriver* car) const {
  for (const Claim& c : claims_)
    if (c.car == car) return c.granted;
  return false;
}

bool JunctionGiveWay::Waiting(const bl::AIDriver* car) const {
  for (const Claim& c : claims_)
    if (c.car == car) return !c.granted;
  return false;
}

void JunctionGiveWay::Start() {
  if (cars.empty()) cars = bl::GameObject::FindObjectsOfType<bl::AIDriver>();
  if (buses.empty()) buses = bl::GameObject::FindGameObjectsWithTag("Bus 1");
  // Every car may be claiming at once; no frame allocates for it.
  claims_.reserve(cars.size());
}

void JunctionGiveWay::FixedUpdate() {
  const double now = bl::Time::time();
  // Claims end when the car has left the square or no longer comes to it.
  for (auto it = claims_.begin(); it != claims_.end();) {
    float toEdge = 0.0f, pastFar = 0.0f;
    glm::vec2 heading;
    // A car at the end of its route is parked and drives nowhere.
    const bool on = it->car->gameObject().activeInHierarchy() && it->car->enabled() &&
                    !it->car->arrived() && Place(*it->car, toEdge, pastFar, heading);
    if (!on || pastFar > 0.0f || toEdge > kAskRange + 5.0f) {
      if (!it->granted) it->car->LetGo();
      it = claims_.erase(it);
      continue;
    }
    it->heading = heading;
    ++it;
  }
  // New claims, in the order the cars come up.
  for (bl::AIDriver* car : cars) {
    if (!car->gameObject().activeInHierarchy() || !car->enabled() || car->arrived()) continue;
    if (std::any_of(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.car == car; }))
      continue;
    float toEdge = 0.0f, pastFar = 0.0f;
    glm::vec2 heading;
    if (!Place(*car, toEdge, pastFar, heading) || toEdge > kAskRange || pastFar > 0.0f) continue;
    Claim c{car, now, false, heading};
    // Already in the square, or too fast to stop short of it: it goes.
    const auto* rb = car->GetComponent<bl::Rigidbody>();
    const float v = rb ? glm::length(rb->velocity()) : 0.0f;
    const float room = std::max(toEdge - kWaitBack - car->stopGap, 0.0f);
    c.granted = toEdge < kWaitBack || v * v > 4.0f * car->brakingDecel * room;
    claims_.push_back(c);
  }
  // Grants, oldest claim first (claims are added in the order they are made): a car goes when
  // nothing on a crossing path holds the square or has been waiting longer.
  for (size_t i = 0; i < claims_.size(); ++i) {
    Claim& c = claims_[i];
    if (c.granted) continue;
    bool clear = !BusInSquare(c.heading);
    for (size_t j = 0; j < claims_.size() && clear; ++j)
      if (j != i && (claims_[j].granted || j < i) && Crossing(c.heading, claims_[j].heading))
        clear = false;
    if (clear) {
      c.granted = true;
      c.car->LetGo();
    } else {
      float toEdge = 0.0f, pastFar = 0.0f;
      glm::vec2 heading;
      Place(*c.car, toEdge, pastFar, heading);
      const glm::vec3 fwd(heading.x, 0.0f, heading.y);
      c.car->HoldShortOf(c.car->Nose() + fwd * (toEdge - kWaitBack));
    }
  }
}

void JunctionGiveWay::OnDisable() {
  for (const Claim& c : claims_)
    if (!c.granted) c.car->LetGo();
  claims_.clear();
}
