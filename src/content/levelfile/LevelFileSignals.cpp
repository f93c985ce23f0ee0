/*
 * Reads the traffic lights, each placed by a street and a distance that must fall on a junction
 * square. ReadTrafficLights works out the junction's centre and half size first, because
 * FindApproaches finds the streets that meet there by the centre and sets the stop lines by the
 * half size. The streets must be laid out before, as the distances and positions come from them.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/levelfile/LevelFileItems.h"
#include "content/levelfile/LevelFileLimits.h"
#include "content/levelfile/LevelFileSpot.h"

namespace levelfile {
namespace {

// Junction squares of streets meeting there share a centre to within this.
constexpr float kSameJunction = 1.0f;

std::string Where(glm::vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", static_cast<double>(p.x),
                static_cast<double>(p.y));
  return buf;
}

// The junction piece of `street` that `at` lies on, or nullptr.
const RoadPiece* JunctionAt(const Street& street, float at) {
  const int i = street.PieceAt(at);
  if (i < 0) return nullptr;
  const RoadPiece& p = street.pieces[static_cast<size_t>(i)];
  return p.kind == PieceKind::Junction ? &p : nullptr;
}

// Brings a distance on a closed street into one lap: with a length of 400, -10 becomes 390 and 410
// becomes 10. Rounding down with floor is what makes negative distances work. An open street's
// distance is returned as it is.
float Wrapped(const Street& s, float d) {
  if (!s.closed) return d;
  const float l = s.length();
  return d - std::floor(d / l) * l;
}

// Every way into the junction at `centre`: each street meeting there is a group of its own,
// the street named in the file first.
void FindApproaches(const Street& first, const LevelData& data, TrafficLights& lights) {
  // The first street is skipped below by its address, so it must be a reference into the level's
  // own streets; a copy would be visited twice.
  std::vector<const Street*> order{&first};
  for (const Street& s : data.streets)
    if (&s != &first) order.push_back(&s);
  int group = 0;
  for (const Street* s : order) {
    // The group number goes up only after a street that meets here, so groups run from 0 without
    // gaps, and both sides of one street share a group.
    bool met = false;
    for (size_t i = 0; i < s->pieces.size(); ++i) {
      const RoadPiece& p = s->pieces[i];
      if (p.kind != PieceKind::Junction) continue;
      const float mid = p.startDistance + p.length * 0.5f;
      if (glm::length(s->At(mid).position - lights.centre) > kSameJunction) continue;
      met = true;
      // A junction that begins or ends an open street has no road on that side; on a closed one
      // the road runs on past the end.
      const bool roadBefore = i > 0 || s->closed;
      const bool roadAfter = i + 1 < s->pieces.size() || s->closed;
      // With the middle at 100, a half size of 8 and lines set 2 m back, the stop lines are at 90
      // and 110.
      const float before = mid - lights.half - kStopLineBack;
      const float after = mid + lights.half + kStopLineBack;
      // On an open street, a stop line that would fall off the end gives no approach.
      if (roadBefore && (s->closed || before >= 0.0f))
        lights.approaches.push_back({s->name, Wrapped(*s, before), true, group});
      if (roadAfter && (s->closed || after <= s->length()))
        lights.approaches.push_back({s->name, Wrapped(*s, after), false, group});
    }
    if (met) ++group;
  }
}

}  // namespace

void ReadTrafficLights(const JsonNode& list, LevelData& data) {
  list.SizeAtMost(limits::kStreets, "trafficLights");
  for (size_t i = 0; i < list.Size(); ++i) {
    const JsonNode n = list.At(i);
    n.ExpectObject({"street", "at", "green", "amber", "clearance", "offset"});
    const Street& street = StreetNamed(n.Get("street"), data);
    const JsonNode atField = n.Get("at");
    const float at = DistanceOn(atField, street);
    const RoadPiece* square = JunctionAt(street, at);
    if (!square) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "%.1f on street \"%s\" is not on a junction square",
                    static_cast<double>(at), street.name.c_str());
      atField.Fail(buf);
    }
    TrafficLights lights;
    // Taken from the middle of the square, not from the distance given, so any point on the square
    // yields the same centre.
    lights.centre = street.At(square->startDistance + square->length * 0.5f).position;
    // Comparing centres also catches a junction that is given again by way of another of its
    // streets.
    for (const TrafficLights& other : data.trafficLights)
      if (glm::length(other.centre - lights.centre) <= kSameJunction)
        n.Fail("the junction at " + Where(lights.centre) + " has traffic lights already");
    // The square is as large as the largest of the squares meeting there.
    for (const Street& s : data.streets)
      for (const RoadPiece& p : s.pieces)
        if (p.kind == PieceKind::Junction &&
            glm::length(s.At(p.startDistance + p.length * 0.5f).position - lights.centre) <=
                kSameJunction)
          lights.half = std::max(lights.half, p.length * 0.5f);
    if (auto g = n.Find("green")) lights.green = g->NumberIn(5.0f, 90.0f);
    if (auto a = n.Find("amber")) lights.amber = a->NumberIn(2.0f, 6.0f);
    if (auto c = n.Find("clearance")) lights.clearance = c->NumberIn(1.0f, 6.0f);
    FindApproaches(street, data, lights);
    // Read last because its upper limit is the whole cycle, which is asked for once the times and
    // approaches are set.
    if (auto o = n.Find("offset")) lights.offset = o->NumberIn(0.0f, lights.Cycle());
    data.trafficLights.push_back(lights);
  }
}

}  // namespace levelfile
