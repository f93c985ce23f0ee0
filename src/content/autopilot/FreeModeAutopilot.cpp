/*
 * Laps a closed street by reducing all it meets to distances along the loop and speed limits.
 * Start copies the street and turns its bays, junctions and ring entries into such distances; each
 * driving step then finds the bus on the loop, takes the lowest limit as the target speed and
 * steers at a point further on. Update only presses buttons. s_ is left unwrapped so that it
 * counts whole laps, and street lookups need it wrapped first. RefreshBays has to come first in a
 * step, as the steering line and BayLimit both read the pending flags it sets.
 */
#include "content/autopilot/FreeModeAutopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "content/autopilot/RouteDriving.h"
#include "content/freemode/FreeModeScene.h"
#include "content/levelfile/LevelFileStops.h"
#include "content/levelfile/LevelFiles.h"
#include "controls/VehicleStandardInput.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/BusVehicle.h"
#include "world/JunctionSignals.h"
#include "world/RouteStopScript.h"

namespace autopilot {

namespace {

// The nose waits this far short of a roundabout's ring.
constexpr float kRingWait = 1.5f;
constexpr float kCornerGrip = 1.9f;
constexpr float kBayInset = 0.3f;
constexpr float kPullIn = 6.0f;
constexpr float kPullOut = 24.0f;

// The slope is zero at both ends, so a blend between lane and bay starts and ends without a kink
// in the path.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void FreeModeAutopilot::Start() {
  auto data = levelfile::LevelFiles::Last(freemode::kMapFile);
  const levelfile::Street* s = data ? data->FindStreet(data->spawn.street) : nullptr;
  if (!s || !s->closed) {
    bl::LogError(std::string("autopilot: free driving needs the bus to start on a closed street "
                             "to lap; ") +
                 (data ? "it starts on \"" + data->spawn.street + "\"" : "no map was read"));
    setEnabled(false);
    return;
  }
  loop_ = *s;
  lane_ = data->spawn.offset;
  start_ = s_ = data->spawn.at;
  for (const levelfile::Stop& stop : data->routeStops)
    if (stop.spot.street == loop_.name) bays_.push_back({stop, nullptr, true});
  for (const levelfile::RoadPiece& p : loop_.pieces)
    if (p.kind == levelfile::PieceKind::Junction) {
      const float at = p.startDistance + p.length * 0.5f;
      junctions_.push_back({at, p.length * 0.5f, loop_.Point(at, 0.0f)});
    }
  rings_ = RingEntry::Along(loop_, lane_);
  traffic_ = bl::GameObject::FindObjectsOfType<bl::AIDriver>();
  signals_ = bl::GameObject::FindObjectsOfType<JunctionSignals>();
  // Scripts are matched to bays by ground position, within 1 m. A bay that none matches keeps a
  // null script and stops pending at the first RefreshBays.
  for (RouteStopScript* p : bl::GameObject::FindObjectsOfType<RouteStopScript>())
    for (Bay& b : bays_)
      if (glm::length(Flat(p->transform().position() - b.stop.spot.position)) < 1.0f) b.script = p;
}

int FreeModeAutopilot::laps() const {
  return static_cast<int>(distance() / loop_.length());
}

// Floor, unlike fmod, also brings negative distances into range: on a 400 m loop, -10 becomes 390.
float FreeModeAutopilot::Wrap(float d) const {
  const float l = loop_.length();
  return l > 0.0f ? d - std::floor(d / l) * l : 0.0f;
}

// A place just behind reads as almost a full lap: from 100 to 95 on a 400 m loop is 395. Callers
// rely on this to tell what has been passed.
float FreeModeAutopilot::Ahead(float from, float to) const {
  return Wrap(to - from);
}

bool FreeModeAutopilot::FindBus() {
  if (bridge_ && bridge_->gameObject().activeInHierarchy()) return true;
  bridge_ = bl::GameObject::FindObjectOfType<VehicleStandardInput>();
  if (!bridge_ || !bridge_->target) return false;
  body_ = bridge_->GetComponent<bl::Rigidbody>();
  bus_ = BusGeometry::Of(bridge_->target->tuning());
  return true;
}

float FreeModeAutopilot::Locate(glm::vec3 p, float hint) const {
  const glm::vec2 q = Flat(p);
  float best = hint, bestD = std::numeric_limits<float>::infinity();
  for (float d = hint - 40.0f; d <= hint + 40.0f; d += 0.5f) {
    const float e = glm::length(loop_.At(Wrap(d)).position - q);
    if (e < bestD) {
      bestD = e;
      best = d;
    }
  }
  for (float d = best - 0.5f; d <= best + 0.5f; d += 0.05f) {
    const float e = glm::length(loop_.At(Wrap(d)).position - q);
    if (e < bestD) {
      bestD = e;
      best = d;
    }
  }
  return best;
}

// For a 20 m bay the shift towards it is complete 10 m before the middle, holds until 2 m past it
// and fades out by 34 m past. A bay that is no longer pending does not shift the line at all.
float FreeModeAutopilot::OffsetAt(float d) const {
  float offset = lane_;
  for (const Bay& b : bays_) {
    if (!b.pending) continue;
    const float half = b.stop.length * 0.5f;
    // Distance relative to the bay's middle, taken the near way round the loop.
    float rel = Wrap(d - b.stop.spot.at);
    if (rel > loop_.length() * 0.5f) rel -= loop_.length();
    const float in0 = -half - levelfile::kBayTaper - kPullIn, in1 = -half;
    const float out0 = 2.0f, out1 = half + kPullOut;
    float blend = 0.0f;
    if (rel >= in0 && rel <= in1)
      blend = Smooth((rel - in0) / (in1 - in0));
    else if (rel > in1 && rel <= out0)
      blend = 1.0f;
    else if (rel > out0 && rel <= out1)
      blend = 1.0f - Smooth((rel - out0) / (out1 - out0));
    const float bay = b.stop.spot.offset - kBayInset;
    // The maximum lets the bay furthest to the right win where two overlap, and keeps the line
    // from ever going left of the lane.
    offset = std::max(offset, lane_ + (bay - lane_) * blend);
  }
  return offset;
}

float FreeModeAutopilot::BendLimitAhead(float d) const {
  float v = kCruise;
  // Braking from cruise to a stop takes 144 / 3.2 = 45 m, so bends more than 50 m ahead cannot
  // matter yet.
  const float horizon = kCruise * kCruise / (2.0f * kDecel) + 5.0f;
  for (const levelfile::RoadPiece& p : loop_.pieces) {
    if (!p.Curved()) continue;
    const float vb = std::sqrt(kCornerGrip * p.TightestRadius());
    const float into = Ahead(p.startDistance, d);
    // Needed on its own: inside a bend its start lies almost a lap ahead, so the braking test
    // below would skip it.
    if (into < p.Length()) v = std::min(v, vb);  // in the bend now
    const float gap = Ahead(d, p.startDistance);
    if (gap > horizon) continue;
    // The speed from which gentle braking still reaches the bend at vb: for 6 m/s and 20 m to go,
    // sqrt(36 + 64) = 10 m/s.
    v = std::min(v, std::sqrt(vb * vb + 2.0f * kDecel * gap));
  }
  return v;
}

float FreeModeAutopilot::YieldLimit(float v) const {
  float limit = kCruise;
  for (const Junction& j : junctions_) {
    // The nose is to stop 2.5 m short of the junction. Once it is over that line the distance
    // jumps to almost a lap, so the bus clears the junction instead of stopping in it.
    const float toLine = Ahead(s_, j.at - j.half - 2.5f - bus_.halfLength);
    if (toLine > 60.0f) continue;  // behind, or far ahead
    const glm::vec2 along = loop_.At(Wrap(j.at)).position - loop_.At(Wrap(j.at - 1.0f)).position;
    // Time until the tail is out on the far side. The 3 m/s floor keeps it finite for a standing
    // bus.
    const float busTime =
        (toLine + 2.0f * j.half + 2.5f + 2.0f * bus_.halfLength) / std::max(v, 3.0f);
    // Cars on this loop going our way are handled by keeping distance.
    const bool clear = JunctionClear(traffic_, j.centre, j.half, busTime, &along);
    if (!clear) limit = std::min(limit, std::sqrt(2.0f * kDecel * std::max(0.0f, toLine - 0.5f)));
  }
  // At a roundabout, give way to what is circling towards the bus until its nose is on.
  for (const RingEntry& e : rings_) {
    const float toLine = Ahead(s_, e.line - kRingWait - bus_.halfLength);
    if (toLine > 60.0f) continue;
    const float busTime = (toLine + kRingWait + 2.0f * bus_.halfLength) / std::max(v, 3.0f);
    if (!e.Clear(traffic_, busTime + 1.5f))
      limit = std::min(limit, std::sqrt(2.0f * kDecel * std::max(0.0f, toLine - 0.5f)));
  }
  return limit;
}

float FreeModeAutopilot::BayLimit() const {
  float v = kCruise;
  for (const Bay& b : bays_) {
    if (!b.pending) continue;
    // A bay fills only for a bus standing in it: overshot by a little, it stays stopped.
    if (Ahead(b.stop.spot.at, s_) < 1.5f) return 0.0f;
    const float gap = Ahead(s_, b.stop.spot.at);
    if (gap > loop_.length() * 0.5f) continue;
    // Aims to stop 0.2 m early: with 5.2 m to go the limit is sqrt(3.2 * 5) = 4 m/s.
    v = std::min(v, std::sqrt(2.0f * kDecel * std::max(0.0f, gap - 0.2f)));
  }
  return v;
}

// Counts a bay only on the change from pending to served, so repeated calls do not count it twice.
void FreeModeAutopilot::RefreshBays() {
  for (Bay& b : bays_) {
    const bool waiting = b.script && b.script->phase() != RouteStopScript::Phase::Served;
    if (b.pending && !waiting) ++served_;
    b.pending = waiting;
  }
}

void FreeModeAutopilot::Update() {
  // Comes before the started check so that the dialog is answered even while the game has not
  // started.
  taps_.Objective();
  if (!GameplayScript::isGameStarted || !FindBus()) return;
  taps_.EngineAndDoor(*bridge_);
}

void FreeModeAutopilot::DriveStep(float v) {
  RefreshBays();
  s_ = Locate(bridge_->transform().position(), s_);
  target_ =
      std::min({BendLimitAhead(s_), YieldLimit(v), CarAheadLimit(*bridge_, bus_, kCruise, kDecel),
                SignalLimit(signals_, *bridge_, bus_, v, kCruise, kDecel), BayLimit()});
  const float ahead = AimDistance(v);
  // The offset is taken at the aim point, not at the bus, so the wheel begins to turn for a bay
  // one aim distance early.
  SteerToward(*bridge_, bus_, loop_.Point(Wrap(s_ + ahead), OffsetAt(s_ + ahead)), v);
  HoldSpeed(*bridge_, target_, v);
}

void FreeModeAutopilot::FixedUpdate() {
  if (!FindBus() || !VehicleStandardInput::isneutral || !GameplayScript::isGameStarted) return;
  // Locked in a bay: wait for the passengers and the doors.
  if (body_ && body_->isKinematic()) {
    // Clears the inputs of the last driving step, which would otherwise stay set throughout the
    // stop.
    Pedal(*bridge_, 0.0f, false);
    bridge_->SetSteerInput(0.0f);
    return;
  }
  DriveStep(bridge_->target->forwardSpeed());
}

void FreeModeAutopilot::Release() {
  if (!bridge_) return;
  bridge_->SetRaceInputup(0.0f);
  bridge_->SetSteerInput(0.0f);
  bridge_->SetBrakeInput(0.0f);
}

void FreeModeAutopilot::OnDisable() {
  Release();
}

}  // namespace autopilot
