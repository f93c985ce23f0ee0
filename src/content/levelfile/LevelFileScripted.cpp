/*
 * Reads the scripted props into the level, checking each against the streets, which must be read
 * and laid out before. The kinds fall into two groups. A crossing or a bell lies across a named
 * street, so it takes no offset and gets a size from the road's width. Blinkers, a windmill or a
 * hitch stand at a point that has to be clear of the road, and a hitch has a second such point for
 * its waiting truck.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "content/levelfile/LevelFileItems.h"
#include "content/levelfile/LevelFileLimits.h"
#include "content/levelfile/LevelFileSpot.h"

namespace levelfile {
namespace {

// A hitch's mock-up truck waits this far before the point by default, and within these.
constexpr float kHitchApproach = 14.0f;
constexpr float kHitchApproachLow = 8.0f;
constexpr float kHitchApproachHigh = 40.0f;
// The yard's trucks are 3 m wide: their middles keep this far off the road.
constexpr float kHitchClearance = 2.0f;

// The road runs straight this far either side of the rails, so the gates stand square to it.
constexpr float kStraightAround = 12.0f;

// Names must match exactly, capitals included. Fail throws, so nothing needs to be returned after
// it.
ScriptedKind ReadKind(const JsonNode& n) {
  static const std::pair<const char*, ScriptedKind> kKinds[] = {
      {"crossing", ScriptedKind::Crossing},
      {"blinkers", ScriptedKind::Blinkers},
      {"bell", ScriptedKind::Bell},
      {"windmill", ScriptedKind::Windmill},
      {"hitch", ScriptedKind::Hitch}};
  const std::string k = n.String();
  for (const auto& [name, kind] : kKinds)
    if (k == name) return kind;
  n.Fail("unknown scripted prop \"" + k +
         "\" (expected crossing, blinkers, bell, windmill or hitch)");
}

// Asked for before the spot is read, so a crossing or bell given only by a position is refused
// with the reason.
const Street& OnAStreet(const JsonNode& n, const LevelData& data, const char* what) {
  if (!n.Has("street")) n.Fail(std::string("a ") + what + " stands on a street: give \"street\"");
  return StreetNamed(n.Get("street"), data);
}

void CheckCrossing(const JsonNode& n, const Street& street, const Scripted& s) {
  // Tests the points 12 m before and after the rails: for rails at 50 these are 38 and 62, and
  // both must be on the street and on a straight piece.
  for (float d : {s.spot.at - kStraightAround, s.spot.at + kStraightAround}) {
    const int i = street.PieceAt(d);
    if (d < 0.0f || d > street.length() || i < 0 ||
        street.pieces[static_cast<size_t>(i)].kind != PieceKind::Straight) {
      char buf[160];
      std::snprintf(buf, sizeof buf,
                    "the rails cross a straight stretch of road: %.0f m of it either side of "
                    "%.1f (no bend, junction or street end)",
                    static_cast<double>(kStraightAround), static_cast<double>(s.spot.at));
      n.Get("at").Fail(buf);
    }
  }
  // A train called 80 m ahead of rails at 60 would be called at -20, where there is no road.
  if (s.spot.at - s.approach < 0.0f) {
    char buf[120];
    std::snprintf(buf, sizeof buf,
                  "the train is called %.0f m before the rails, before the street's start",
                  static_cast<double>(s.approach));
    n.Get("approach").Fail(buf);
  }
}

}  // namespace

void ReadScripted(const JsonNode& list, LevelData& data) {
  for (size_t i = 0; i < list.SizeAtMost(limits::kProps, "scripted"); ++i) {
    const JsonNode n = list.At(i);
    n.ExpectObject({"kind", "street", "at", "offset", "yaw", "position", "approach", "size"});
    Scripted s;
    s.kind = ReadKind(n.Get("kind"));
    // This choice decides which fields are allowed below and whether the road is required or to be
    // avoided.
    const bool across = s.kind == ScriptedKind::Crossing || s.kind == ScriptedKind::Bell;
    if (across) {
      const Street& street =
          OnAStreet(n, data, s.kind == ScriptedKind::Crossing ? "crossing" : "bell");
      if (n.Has("offset")) n.Get("offset").Fail("it lies across the whole road: no offset");
      s.spot = ReadSpot(n, data);
      if (auto a = n.Find("approach")) {
        if (s.kind != ScriptedKind::Crossing) a->Fail("only a crossing calls a train");
        s.approach = a->NumberIn(20.0f, 300.0f);
      }
      if (s.kind == ScriptedKind::Crossing) CheckCrossing(n, street, s);
      const float width = 2.0f * street.KerbOffset();
      // From kerb to kerb by default. A crossing keeps this size; only a bell may replace it.
      s.size = {width, 4.0f, 3.0f};
      if (auto sz = n.Find("size")) {
        if (s.kind != ScriptedKind::Bell) sz->Fail("only a bell's volume has a size");
        const glm::vec3 v = sz->Vec3();
        // Each side is checked through its own node, so a bad one is named by its index.
        for (int k = 0; k < 3; ++k)
          sz->At(static_cast<size_t>(k)).NumberIn(limits::kVolumeLow, limits::kVolumeHigh);
        s.size = v;
      }
    } else {
      const bool hitch = s.kind == ScriptedKind::Hitch;
      if (n.Has("size")) n.Get("size").Fail("a lamp pair, windmill or hitch has no size");
      if (n.Has("approach") && !hitch)
        n.Get("approach").Fail("a lamp pair or windmill has no such field");
      s.spot = ReadSpot(n, data);
      // The points that must be clear of the road, each with the name its message uses.
      std::vector<std::pair<glm::vec2, const char*>> standing = {
          {{s.spot.position.x, s.spot.position.z}, "a scripted prop"}};
      if (hitch) {
        s.approach = kHitchApproach;
        if (auto a = n.Find("approach"))
          s.approach = a->NumberIn(kHitchApproachLow, kHitchApproachHigh);
        // The mock-up waits behind the point along the yard's heading.
        const float yaw = glm::radians(s.spot.yaw);
        // Heading 0 runs along +z and 90 along +x, so an approach of 14 puts the truck at z - 14
        // for yaw 0 and at x - 14 for yaw 90.
        standing.push_back({{s.spot.position.x - std::sin(yaw) * s.approach,
                             s.spot.position.z - std::cos(yaw) * s.approach},
                            "the hitch's mock-up truck"});
      }
      for (const auto& [point, what] : standing) {
        std::string which;
        // The points are on the ground plane, so the y of each is the world's z. A hitch asks for
        // its own clearance at both points, not the one for props.
        if (OnRoad(point, data, &which, hitch ? kHitchClearance : kPropClearance)) {
          char buf[160];
          std::snprintf(buf, sizeof buf, "%s at (%.1f, %.1f) stands on %s", what,
                        static_cast<double>(point.x), static_cast<double>(point.y), which.c_str());
          n.Fail(buf);
        }
      }
    }
    data.scripted.push_back(s);
  }
}

}  // namespace levelfile
