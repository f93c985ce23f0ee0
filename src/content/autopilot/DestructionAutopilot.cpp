#include "content/autopilot/DestructionAutopilot.h"

#include <algorithm>
#include <string>

#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "platform/ui/UiAutomation.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WheeledVehicle.h"
#include "world/HurdleAnim.h"

namespace autopilot {

namespace {

constexpr float kReadDelay = 0.8f;
// Below this the hurdle counts as down, above the other as up (its rest heights are -1.8
// and -0.8).
constexpr float kDownBelow = -1.75f;
constexpr float kUpAbove = -0.85f;

}  // namespace

void DestructionAutopilot::Start() {
  FindScene();
}

bool DestructionAutopilot::FindScene() {
  if (hurdle_ && controller_) return true;
  controller_ = bl::GameObject::FindObjectOfType<GameplayScript>();
  hurdle_ = bl::GameObject::FindObjectOfType<HurdleAnim>();
  if (!controller_ || !hurdle_ || !controller_->CL) return false;
  if (auto* box = hurdle_->GetComponent<bl::BoxCollider>()) halfThickness_ = 0.5f * box->size().x;
  cars_.clear();
  for (bl::AIDriver* d : controller_->CL->GetComponentsInChildren<bl::AIDriver>(true))
    cars_.push_back(&d->gameObject());
  return true;
}

DestructionAutopilot::Seen DestructionAutopilot::Look(bl::GameObject& car) const {
  Seen s;
  auto* driver = car.GetComponent<bl::AIDriver>();
  const auto& route = driver->route();
  glm::vec3 dir = route.size() >= 2 ? route.back() - route.front() : car.transform().forward();
  dir.y = 0.0f;
  dir = glm::length(dir) > 1e-3f ? glm::normalize(dir) : glm::vec3(1, 0, 0);
  float half = 2.1f;
  if (auto* v = car.GetComponent<bl::WheeledVehicle>())
    half = v->tuning().chassisHalfExtents.z + std::abs(v->tuning().chassisCenter.z);
  const float along = glm::dot(car.transform().position() - hurdle_->transform().position(), dir);
  const float nose = along + half, tail = along - half;
  s.past = tail > halfThickness_ + 0.2f;
  s.over = !s.past && nose >= -halfThickness_;
  float v = 0.0f;
  if (auto* body = car.GetComponent<bl::Rigidbody>()) v = glm::dot(body->velocity(), dir);
  s.eta = s.over || s.past ? 0.0f : (-halfThickness_ - nose) / std::max(v, 0.5f);
  return s;
}

void DestructionAutopilot::Press(const char* name) {
  bl::GameObject* o = bl::GameObject::FindPath(name);
  std::string why;
  if (!o || !bl::ui::UiAutomation::Tap(*o, &why)) {
    bl::LogErrorOnce("autopilot: cannot tap " + std::string(name) + ": " + why);
    return;
  }
  ++presses_;
}

void DestructionAutopilot::Update() {
  if (bl::GameObject* ok = bl::GameObject::FindPath("ObjectiveDialog/OkButtonClicked");
      ok && ok->activeInHierarchy()) {
    okShown_ += bl::Time::unscaledDeltaTime();
    if (okShown_ >= kReadDelay) {
      okShown_ = 0.0f;
      std::string why;
      if (!bl::ui::UiAutomation::Tap(*ok, &why))
        bl::LogErrorOnce("autopilot: cannot tap OK: " + why);
    }
    return;
  }
  if (!GameplayScript::isGameStarted || !FindScene() || controller_->endUnderway()) return;

  // The next getaway car, and the first public car still to cross.
  float targetEta = 1e9f, publicEta = 1e9f;
  bool caughtStanding = false;
  for (bl::GameObject* car : cars_) {
    if (!car->activeInHierarchy()) continue;
    const bool target = car->CompareTag("Player");
    const bool traffic = car->CompareTag("Public");
    // A car the hurdle caught stands there until it is taken away; till then the hurdle
    // would not take another.
    if (!target && !traffic) {
      caughtStanding = true;
      continue;
    }
    const Seen s = Look(*car);
    if (s.past) continue;
    const float eta = s.over ? 0.0f : s.eta;
    if (target) targetEta = std::min(targetEta, eta);
    if (traffic) publicEta = s.over ? -1.0f : std::min(publicEta, eta);
  }
  const bool targetSoon = targetEta < kRaiseLead;
  // Up now, the hurdle stays up until the getaway car hits it and takes a moment to sink:
  // a public car due before then keeps it down.
  const bool publicNear = publicEta < targetEta + kLowerLead;
  wantUp_ = targetSoon && !publicNear && !caughtStanding;

  const float y = hurdle_->transform().localPosition().y;
  if (wantUp_ && !HurdleAnim::isup && y < kUpAbove) Press("HurdleBtnUp");
  if (!wantUp_ && !HurdleAnim::isdown && y > kDownBelow) Press("HurdleBtnDown");
}

}  // namespace autopilot
