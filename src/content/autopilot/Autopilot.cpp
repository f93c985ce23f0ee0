#include "content/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "content/autopilot/BalloonAutopilot.h"
#include "content/autopilot/DestructionAutopilot.h"
#include "content/autopilot/FreeModeAutopilot.h"
#include "content/levelfile/LevelFiles.h"
#include "controls/VehicleStandardInput.h"
#include "gameplay/FreeModeScript.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/SettingsKeys.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/BusVehicle.h"
#include "world/FinalPositionScript.h"
#include "world/LevelCrossing.h"
#include "world/ParkingPositionScript.h"

namespace autopilot {

BL_STATIC_FIELD(bool, Autopilot::wanted, false)

namespace {

// Below this the bus counts as standing.
constexpr float kStanding = 0.5f;
// Traffic this close to a junction's middle, heading for it, is given way to.
constexpr float kYieldRadius = 32.0f;
// How far the bus drives on past the finish line before stopping.
constexpr float kRunOut = 30.0f;

glm::vec2 Flat(glm::vec3 v) {
  return {v.x, v.z};
}

}  // namespace

void Autopilot::Start() {
  auto* controller = bl::GameObject::FindObjectOfType<GameplayScript>();
  const int level = controller ? controller->levelNo : 0;
  auto data = levelfile::LevelFiles::Last(levelfile::LevelFiles::CareerFile(level));
  std::string why;
  if (!data) why = "level " + std::to_string(level) + " has no level file to take its route from";
  if (data) {
    route_ = std::make_unique<AutopilotRoute>(*data);
    if (!route_->Usable(&why)) route_.reset();
  }
  if (!route_) {
    bl::LogError("autopilot: " + why);
    setEnabled(false);
    return;
  }
  s_ = route_->start();
  traffic_ = bl::GameObject::FindObjectsOfType<bl::AIDriver>();
  crossings_ = bl::GameObject::FindObjectsOfType<LevelCrossing>();
}

bool Autopilot::FindBus() {
  if (bridge_ && bridge_->gameObject().activeInHierarchy()) return true;
  bridge_ = bl::GameObject::FindObjectOfType<VehicleStandardInput>();
  if (!bridge_ || !bridge_->target) return false;
  body_ = bridge_->GetComponent<bl::Rigidbody>();
  bus_ = BusGeometry::Of(bridge_->target->tuning());
  s_ = route_->Locate(bridge_->transform().position(), s_);
  return true;
}

void Autopilot::Update() {
  taps_.Objective();
  if (!GameplayScript::isGameStarted || !FindBus()) return;
  taps_.EngineAndDoor(*bridge_);
}

float Autopilot::Goal(bool& pending, bool& finalPending) {
  auto* bay = bl::GameObject::FindObjectOfType<ParkingPositionScript>();
  auto* last = bl::GameObject::FindObjectOfType<FinalPositionScript>();
  // The bay switched on now is the stop to serve next.
  next_ = bay ? route_->StopNear(bay->transform().position()) : nullptr;
  pending = next_ != nullptr;
  finalPending = last != nullptr && route_->finalStop() && !last->parked();
  if (pending) return next_->spot.at;
  if (finalPending) return route_->finalStop()->spot.at;
  return route_->finish() + kRunOut;
}

float Autopilot::YieldLimit(float v) const {
  float limit = kCruise;
  for (const AutopilotRoute::Junction& j : route_->junctions()) {
    // Once the bus's nose is in the junction it clears it.
    const float line = j.at - j.half - 2.5f - bus_.halfLength;
    if (s_ > line + 0.5f || s_ < line - 60.0f) continue;
    bool clear = true;
    for (bl::AIDriver* car : traffic_) {
      if (!car->gameObject().activeInHierarchy()) continue;
      const glm::vec2 p = Flat(car->transform().position());
      const glm::vec2 toCentre = Flat(j.centre) - p;
      const float dist = glm::length(toCentre);
      const auto* rb = car->GetComponent<bl::Rigidbody>();
      const glm::vec2 cv = rb ? Flat(rb->velocity()) : glm::vec2(0.0f);
      // Would the bus, at its pace, still be in the junction when the car gets there?
      const float busTime = (j.at + j.half + bus_.halfLength - s_) / std::max(v, 3.0f);
      const float carSpeed = std::max(glm::length(cv), 0.1f);
      const bool coming = glm::dot(cv, toCentre) > 0.0f && dist / carSpeed < busTime + 2.0f;
      if (dist < j.half + 3.0f || (dist < kYieldRadius && coming)) clear = false;
    }
    if (!clear) limit = std::min(limit, std::sqrt(2.0f * kDecel * std::max(0.0f, line - s_)));
  }
  return limit;
}

float Autopilot::ObstacleLimit() const {
  const bl::Transform& t = bridge_->transform();
  const glm::vec3 nose =
      t.position() + t.forward() * (bus_.halfLength + 0.3f) + glm::vec3(0, 0.6f, 0);
  bl::RaycastHit hit;
  if (!bl::Physics::Raycast(nose, t.forward(), hit, 30.0f)) return kCruise;
  if (!hit.collider || !hit.collider->gameObject().GetComponentInParent<bl::AIDriver>())
    return kCruise;
  return std::sqrt(2.0f * kDecel * std::max(0.0f, hit.distance - 7.0f));
}

float Autopilot::CrossingLimit() const {
  float limit = kCruise;
  for (const LevelCrossing* c : crossings_) {
    if (!c->closed() || c->street != route_->street().name) continue;
    // The nose stops a few metres short of the near gate.
    const float line = c->at - 6.0f - bus_.halfLength;
    if (s_ > line + 0.5f) continue;
    limit = std::min(limit, std::sqrt(2.0f * kDecel * std::max(0.0f, line - s_)));
  }
  return limit;
}

void Autopilot::Steer(float v, float offsetAhead) {
  const bl::Transform& t = bridge_->transform();
  const float lookAhead = std::clamp(5.0f + 0.7f * v, 6.0f, 16.0f);
  const glm::vec3 aim = route_->PointAt(s_ + lookAhead, offsetAhead);
  const glm::vec3 rear = t.position() + t.forward() * bus_.rearAxle;
  const glm::vec2 d = Flat(aim - rear);
  const glm::vec2 fwd = glm::normalize(Flat(t.forward()));
  const glm::vec2 right{fwd.y, -fwd.x};
  const float lat = glm::dot(d, right), lon = glm::dot(d, fwd);
  const float curvature = 2.0f * lat / std::max(1.0f, lat * lat + lon * lon);
  const float angle = glm::degrees(std::atan(curvature * bus_.wheelbase));
  const float lock = bus_.maxSteer * bus_.steerFalloff / (bus_.steerFalloff + std::abs(v));
  bridge_->SetSteerInput(std::clamp(angle / lock, -1.0f, 1.0f));
}

void Autopilot::Pedal(float value, bool hold) {
  bridge_->SetBrakeInput(hold ? 1.0f : 0.0f);
  if (value > 0.0f)
    bridge_->SetRaceInputdown(std::min(value, 1.0f));
  else if (value < 0.0f)
    bridge_->SetReverseInputdown(std::min(-value, 1.0f));
  else
    bridge_->SetRaceInputup(0.0f);
}

void Autopilot::DriveStep(float v) {
  bool pending = false, finalPending = false;
  const float goal = Goal(pending, finalPending);
  s_ = route_->Locate(bridge_->transform().position(), s_);

  target_ = std::min(
      {route_->LimitAhead(s_, kDecel, kCruise), YieldLimit(v), ObstacleLimit(), CrossingLimit()});
  target_ = std::min(target_, std::sqrt(2.0f * kDecel * std::max(0.0f, goal - s_ - 0.2f)));
  const float lookAhead = std::clamp(5.0f + 0.7f * v, 6.0f, 16.0f);
  Steer(v, route_->OffsetAt(s_ + lookAhead, pending ? next_ : nullptr, finalPending));

  if (target_ < 0.3f && v < kStanding) {
    Pedal(0.0f, true);
    return;
  }
  const float err = target_ - v;
  if (err > 0.0f)
    Pedal(0.3f + 0.35f * err, false);
  else if (err < -0.4f && v > kStanding)
    // The reverse pedal brakes while the bus rolls; at a standstill it would back up.
    Pedal(-(0.1f + 0.3f * -err), false);
  else
    Pedal(0.0f, false);
}

void Autopilot::FixedUpdate() {
  if (!route_ || !FindBus() || !VehicleStandardInput::isneutral || !GameplayScript::isGameStarted) {
    phase_ = Phase::Waiting;
    return;
  }
  if (GameplayScript::isGameComplete) {
    phase_ = Phase::Done;
    Pedal(0.0f, true);
    return;
  }
  // Locked in a bay: wait for the passengers and the doors.
  if (body_ && body_->isKinematic()) {
    phase_ = Phase::Parked;
    Pedal(0.0f, false);
    bridge_->SetSteerInput(0.0f);
    return;
  }
  phase_ = Phase::Driving;
  DriveStep(bridge_->target->forwardSpeed());
}

void Autopilot::Release() {
  if (!bridge_) return;
  bridge_->SetRaceInputup(0.0f);
  bridge_->SetSteerInput(0.0f);
  bridge_->SetBrakeInput(0.0f);
}

void Autopilot::OnDisable() {
  Release();
}

bool CareerAutopilot(bool on, std::string& why) {
  Autopilot::wanted = on;
  if (SwitchBalloonAutopilot(on)) return true;
  Autopilot* existing = bl::GameObject::FindObjectOfType<Autopilot>();
  auto* roadblock = bl::GameObject::FindObjectOfType<DestructionAutopilot>();
  auto* tourist = bl::GameObject::FindObjectOfType<FreeModeAutopilot>();
  if (!on) {
    if (existing) {
      existing->Release();
      bl::Destroy(&existing->gameObject());
    }
    if (roadblock) bl::Destroy(&roadblock->gameObject());
    if (tourist) {
      tourist->Release();
      bl::Destroy(&tourist->gameObject());
    }
    return true;
  }
  if (existing || roadblock || tourist) return true;
  auto* controller = bl::GameObject::FindObjectOfType<GameplayScript>();
  // Not in a level: the next level scene brings the autopilot along.
  if (!controller) return true;
  if (dynamic_cast<FreeModeScript*>(controller)) {
    bl::GameObject::Create("Autopilot")->AddComponent<FreeModeAutopilot>();
    return true;
  }
  if (IsMode(controller->curentMode, GameMode::Destruction)) {
    bl::GameObject::Create("Autopilot")->AddComponent<DestructionAutopilot>();
    return true;
  }
  if (!levelfile::LevelFiles::Last(levelfile::LevelFiles::CareerFile(controller->levelNo))) {
    why = "level " + std::to_string(controller->levelNo) +
          " has no level file to take its route from";
    return false;
  }
  bl::GameObject::Create("Autopilot")->AddComponent<Autopilot>();
  return true;
}

void AddAutopilotIfWanted() {
  if (!Autopilot::wanted) return;
  bl::GameObject* pilot = bl::GameObject::Create("Autopilot");
  if (IsMode(bl::SettingsStore::GetInt(keys::CurrentMode, keys::CurrentModeDefault),
             GameMode::Destruction))
    pilot->AddComponent<DestructionAutopilot>();
  else
    pilot->AddComponent<Autopilot>();
}

}  // namespace autopilot
