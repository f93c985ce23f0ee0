/*
 * Turns level data into a one-street route and answers where the bus is on it, how far right to
 * drive and how fast the bends allow. The constructor copies what it needs, so the route does not
 * depend on the level data afterwards. Usable must be asked before the rest, as a missing start
 * street leaves the route empty. Distances are metres along the street, and offsets are metres to
 * the right of its centre line.
 */
#include "content/autopilot/AutopilotRoute.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "content/levelfile/LevelFileStops.h"

namespace autopilot {

namespace {

// The bus centre stands this far inside the bay from its middle line, clear of the kerb.
constexpr float kBayInset = 0.3f;
// Pulling in starts this long before the bay's taper, pulling out ends this long after the
// bay.
constexpr float kPullIn = 6.0f;
constexpr float kPullOut = 24.0f;

// Eases from 0 to 1 with no slope at either end, so the path has no kink where a pull-in begins or
// ends. A quarter of the way gives 0.16, halfway 0.5.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

AutopilotRoute::AutopilotRoute(const levelfile::LevelData& data) {
  const levelfile::Street* s = data.FindStreet(data.spawn.street);
  if (!s) return;
  street_ = *s;
  onRoute_ = data.finish.spot.street == s->name;
  lane_ = data.spawn.offset;
  start_ = data.spawn.at;
  finish_ = data.finish.spot.at;
  for (const levelfile::Stop* stop : data.IntermediateStops())
    if (stop->spot.street == s->name) stops_.push_back(*stop);
  if (data.finalStop && data.finalStop->spot.street == s->name) final_ = data.finalStop;
  for (const levelfile::RoadPiece& p : s->pieces)
    if (p.kind == levelfile::PieceKind::Junction) {
      // A junction is kept as its middle and half length: a piece from 100 m, 16 m long, gives 108
      // and 8.
      const float at = p.startDistance + p.length * 0.5f;
      junctions_.push_back({at, p.length * 0.5f, s->Point(at, 0.0f)});
    }
  rings_ = RingEntry::Along(*s, lane_);
}

// An empty street is tested first, because it also leaves onRoute_ false and would otherwise get
// the wrong reason.
bool AutopilotRoute::Usable(std::string* why) const {
  if (street_.pieces.empty()) {
    if (why) *why = "the bus does not start on a street";
    return false;
  }
  if (!onRoute_ || finish_ <= start_) {
    if (why) *why = "the finish is not further along the street the bus starts on";
    return false;
  }
  return true;
}

// Samples every 0.5 m within 40 m of the hint, then every 0.05 m around the best, comparing ground
// positions only. The window keeps the result from jumping to another part of a street that passes
// close to itself.
float AutopilotRoute::Locate(glm::vec3 p, float hint) const {
  const glm::vec2 q{p.x, p.z};
  float best = hint, bestD = std::numeric_limits<float>::infinity();
  const float from = std::max(0.0f, hint - 40.0f);
  const float to = std::min(street_.length(), hint + 40.0f);
  for (float d = from; d <= to; d += 0.5f) {
    const float e = glm::length(street_.At(d).position - q);
    if (e < bestD) {
      bestD = e;
      best = d;
    }
  }
  // Refine between the neighbours of the best sample.
  for (float d = best - 0.5f; d <= best + 0.5f; d += 0.05f) {
    const float e = glm::length(street_.At(d).position - q);
    if (e < bestD) {
      bestD = e;
      best = d;
    }
  }
  // The fine pass can step up to half a metre beyond either end of the street.
  return std::clamp(best, 0.0f, street_.length());
}

// Share of the way from lane to bay, by the position of the bus centre. For a 20 m bay at 200 it
// is 1 from 190 to 202, then eases back to 0 at 234, with 0.5 at 218.
float AutopilotRoute::BayBlend(const levelfile::Stop& stop, float d) const {
  const float half = stop.length * 0.5f;
  const float in0 = stop.spot.at - half - levelfile::kBayTaper - kPullIn;
  const float in1 = stop.spot.at - half;
  const float out0 = stop.spot.at + 2.0f;
  const float out1 = stop.spot.at + half + kPullOut;
  if (d <= in1) return Smooth((d - in0) / (in1 - in0));
  if (d <= out0) return 1.0f;
  return 1.0f - Smooth((d - out0) / (out1 - out0));
}

// Null when the route has no intermediate stops. The pointer leads into stops_, so it lasts only
// as long as the route.
const levelfile::Stop* AutopilotRoute::StopNear(glm::vec3 p) const {
  const levelfile::Stop* best = nullptr;
  float bestD = std::numeric_limits<float>::infinity();
  for (const levelfile::Stop& s : stops_) {
    const float d = glm::length(glm::vec2(p.x - s.spot.position.x, p.z - s.spot.position.z));
    if (d < bestD) {
      bestD = d;
      best = &s;
    }
  }
  return best;
}

float AutopilotRoute::OffsetAt(float d, const levelfile::Stop* intermediate,
                               bool finalPending) const {
  float offset = lane_;
  const levelfile::Stop* final = finalPending && final_ ? &*final_ : nullptr;
  for (const levelfile::Stop* stop : {intermediate, final}) {
    if (!stop) continue;
    const float bay = stop->spot.offset - kBayInset;
    // Taking the larger offset means a bay can only move the bus to the right of its lane. With
    // lane 2 and bay 5.7, a blend of 0.5 gives 3.85.
    offset = std::max(offset, lane_ + (bay - lane_) * BayBlend(*stop, d));
  }
  return offset;
}

// Speed at which the sideways pull equals kCornerGrip: a 40 m radius allows 8.7 m/s. Infinity
// stands for no limit, so callers can take the minimum.
float AutopilotRoute::BendLimit(float d) const {
  const int i = street_.PieceAt(d);
  if (i < 0) return std::numeric_limits<float>::infinity();
  const levelfile::RoadPiece& p = street_.pieces[static_cast<size_t>(i)];
  if (!p.Curved()) return std::numeric_limits<float>::infinity();
  return std::sqrt(kCornerGrip * p.TightestRadius());
}

float AutopilotRoute::LimitAhead(float d, float decel, float cruise) const {
  float v = std::min(cruise, BendLimit(d));
  // Braking from cruise to a standstill takes cruise² / (2 * decel), 45 m at 12 m/s and 1.6 m/s²,
  // so no bend further off can matter yet.
  const float horizon = cruise * cruise / (2.0f * decel) + 5.0f;
  for (const levelfile::RoadPiece& p : street_.pieces) {
    if (!p.Curved()) continue;
    const float gap = p.startDistance - d;
    if (gap <= 0.0f || gap > horizon) continue;
    const float vb = std::sqrt(kCornerGrip * p.TightestRadius());
    // The speed now that still falls to vb over the gap. For a 20 m radius and 20 m to go, this is
    // the root of 38 + 64, about 10.1 m/s.
    v = std::min(v, std::sqrt(vb * vb + 2.0f * decel * gap));
  }
  return v;
}

}  // namespace autopilot
