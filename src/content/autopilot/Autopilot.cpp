/*
 * Drives the bus along the route of a level file and switches the autopilots of the game modes on
 * and off. Start builds the route and gathers cars, signals and crossings; Update does the taps,
 * while FixedUpdate picks the phase and hands a driving step to DriveStep. There the lowest of
 * several speed limits becomes the target for the pedals, and a point ahead on the route the
 * target for the wheel. The route distance s_ ties the steps together: each search for the bus
 * starts from its last value.
 */
#include "content/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "content/autopilot/BalloonAutopilot.h"
#include "content/autopilot/DestructionAutopilot.h"
#include "content/autopilot/FreeModeAutopilot.h"
#include "content/autopilot/RouteDriving.h"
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
#include "world/JunctionSignals.h"
#include "world/LevelCrossing.h"
#include "world/ParkingPositionScript.h"

namespace autopilot {

BL_STATIC_FIELD(bool, Autopilot::wanted, false)

namespace {

// The nose waits this far short of a roundabout's ring.
constexpr float kRingWait = 1.5f;
// How far the bus drives on past the finish line before stopping.
constexpr float kRunOut = 30.0f;

}  // namespace

// Without a controller the level number is 0. An unusable route is dropped again, so a null route_
// stands for both failures and why holds the reason for either. The lists of cars, signals and
// crossings are gathered once, so objects that appear later are not in them.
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
  // The first hint for Locate, which looks only 40 m either way of it.
  s_ = route_->start();
  traffic_ = bl::GameObject::FindObjectsOfType<bl::AIDriver>();
  signals_ = bl::GameObject::FindObjectsOfType<JunctionSignals>();
  crossings_ = bl::GameObject::FindObjectsOfType<LevelCrossing>();
}

// Keeps the bridge it has while that object is active, and otherwise searches again. A new bridge
// means new body, measurements and route distance, so these are refreshed together.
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
  // Runs before the check for a started game, while the engine and door taps need both a started
  // game and a bus.
  taps_.Objective();
  if (!GameplayScript::isGameStarted || !FindBus()) return;
  taps_.EngineAndDoor(*bridge_);
}

// Returns the route distance to stop at: an active intermediate bay first, then the unparked final
// stop, then a point past the finish. With 30 m of run-out the bus may still cross the line at
// about 9.8 m/s, the root of 2 * 1.6 * 29.8.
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

// Each blocked junction or ring caps the speed at the root of 2 * kDecel * gap, the pace from
// which the bus can just stop at the line. A 20 m gap allows 8 m/s and 45 m allows the full 12, so
// looking 60 m ahead loses nothing.
float Autopilot::YieldLimit(float v) const {
  float limit = kCruise;
  for (const AutopilotRoute::Junction& j : route_->junctions()) {
    // Once the bus's nose is in the junction it clears it.
    const float line = j.at - j.half - 2.5f - bus_.halfLength;
    // The half metre lets a bus standing at its line, or slightly over it, still be held there.
    if (s_ > line + 0.5f || s_ < line - 60.0f) continue;
    // Would the bus, at its pace, still be in the junction when a car gets there?
    const float busTime = (j.at + j.half + bus_.halfLength - s_) / std::max(v, 3.0f);
    const bool clear = JunctionClear(traffic_, j.centre, j.half, busTime);
    if (!clear) limit = std::min(limit, std::sqrt(2.0f * kDecel * std::max(0.0f, line - s_)));
  }
  // At a roundabout the bus gives way to what is circling towards it, until its nose is on.
  for (const RingEntry& e : route_->rings()) {
    const float line = e.line - kRingWait - bus_.halfLength;
    if (s_ > line + 0.5f || s_ < line - 60.0f) continue;
    // Time until the bus centre is a full bus length past the ring's line; the check below adds
    // 1.5 s of margin.
    const float busTime = (e.line + 2.0f * bus_.halfLength - s_) / std::max(v, 3.0f);
    if (!e.Clear(traffic_, busTime + 1.5f))
      limit = std::min(limit, std::sqrt(2.0f * kDecel * std::max(0.0f, line - s_)));
  }
  return limit;
}

float Autopilot::CrossingLimit() const {
  float limit = kCruise;
  for (const LevelCrossing* c : crossings_) {
    // Only closed crossings on the route's own street count, since c->at is compared with s_ as a
    // distance along that street.
    if (!c->closed() || c->street != route_->street().name) continue;
    // The nose stops a few metres short of the near gate.
    const float line = c->at - 6.0f - bus_.halfLength;
    // A bus already past the line when the gates close is not held, so it drives on off the track.
    if (s_ > line + 0.5f) continue;
    limit = std::min(limit, std::sqrt(2.0f * kDecel * std::max(0.0f, line - s_)));
  }
  return limit;
}

// Goal runs first because it sets next_, which the steering offset below reads. Locate then brings
// s_ up to date before any limit is worked out from it.
void Autopilot::DriveStep(float v) {
  bool pending = false, finalPending = false;
  const float goal = Goal(pending, finalPending);
  s_ = route_->Locate(bridge_->transform().position(), s_);

  target_ = std::min({route_->LimitAhead(s_, kDecel, kCruise), YieldLimit(v),
                      CarAheadLimit(*bridge_, bus_, kCruise, kDecel),
                      SignalLimit(signals_, *bridge_, bus_, v, kCruise, kDecel), CrossingLimit()});
  // Reaches zero 0.2 m before the goal; the inner max keeps the root valid once the bus is beyond
  // that point.
  target_ = std::min(target_, std::sqrt(2.0f * kDecel * std::max(0.0f, goal - s_ - 0.2f)));
  const float ahead = AimDistance(v);
  SteerToward(*bridge_, bus_,
              route_->PointAt(s_ + ahead, route_->OffsetAt(s_ + ahead, pending ? next_ : nullptr,
                                                           finalPending)),
              v);
  HoldSpeed(*bridge_, target_, v);
}

// The order of the tests decides the phase: a completed level gives Done even if the body is
// locked, and only an unlocked bus in a running game reaches DriveStep.
void Autopilot::FixedUpdate() {
  if (!route_ || !FindBus() || !VehicleStandardInput::isneutral || !GameplayScript::isGameStarted) {
    phase_ = Phase::Waiting;
    return;
  }
  if (GameplayScript::isGameComplete) {
    phase_ = Phase::Done;
    Pedal(*bridge_, 0.0f, true);
    return;
  }
  // Locked in a bay: wait for the passengers and the doors.
  if (body_ && body_->isKinematic()) {
    phase_ = Phase::Parked;
    Pedal(*bridge_, 0.0f, false);
    bridge_->SetSteerInput(0.0f);
    return;
  }
  phase_ = Phase::Driving;
  DriveStep(bridge_->target->forwardSpeed());
}

// Can be called before a bus was ever found, hence the null check.
void Autopilot::Release() {
  if (!bridge_) return;
  bridge_->SetRaceInputup(0.0f);
  bridge_->SetSteerInput(0.0f);
  bridge_->SetBrakeInput(0.0f);
}

void Autopilot::OnDisable() {
  Release();
}

// Records the wish first, so it holds for later scenes even when nothing can be switched now.
// Balloon levels are handled by their own switch, and the rest of the function deals with the
// other modes.
bool CareerAutopilot(bool on, std::string& why) {
  Autopilot::wanted = on;
  if (SwitchBalloonAutopilot(on)) return true;
  Autopilot* existing = bl::GameObject::FindObjectOfType<Autopilot>();
  auto* roadblock = bl::GameObject::FindObjectOfType<DestructionAutopilot>();
  auto* tourist = bl::GameObject::FindObjectOfType<FreeModeAutopilot>();
  if (!on) {
    if (existing) {
      // Let go of the controls before the object is destroyed, so they are free by the time this
      // call returns. The roadblock pilot only taps buttons and has nothing to let go.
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
  // Free mode is recognised by the controller's type, ahead of the test of its mode value and of
  // the level file, which this pilot is not asked for.
  if (dynamic_cast<FreeModeScript*>(controller)) {
    bl::GameObject::Create("Autopilot")->AddComponent<FreeModeAutopilot>();
    return true;
  }
  if (IsMode(controller->curentMode, GameMode::Destruction)) {
    bl::GameObject::Create("Autopilot")->AddComponent<DestructionAutopilot>();
    return true;
  }
  // The same lookup as in Start, made here so that the caller gets the reason instead of a pilot
  // that disables itself.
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
  // The mode is read from the settings, so this works without a GameplayScript in the scene.
  if (IsMode(bl::SettingsStore::GetInt(keys::CurrentMode, keys::CurrentModeDefault),
             GameMode::Destruction))
    pilot->AddComponent<DestructionAutopilot>();
  else
    pilot->AddComponent<Autopilot>();
}

}  // namespace autopilot
