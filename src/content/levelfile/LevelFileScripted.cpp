#include <cstdio>
#include <string>

#include "content/levelfile/LevelFileItems.h"
#include "content/levelfile/LevelFileLimits.h"
#include "content/levelfile/LevelFileSpot.h"

namespace levelfile {
namespace {

// The road runs straight this far either side of the rails, so the gates stand square to it.
constexpr float kStraightAround = 12.0f;

ScriptedKind ReadKind(const JsonNode& n) {
  static const std::pair<const char*, ScriptedKind> kKinds[] = {
      {"crossing", ScriptedKind::Crossing},
      {"blinkers", ScriptedKind::Blinkers},
      {"bell", ScriptedKind::Bell},
      {"windmill", ScriptedKind::Windmill}};
  const std::string k = n.String();
  for (const auto& [name, kind] : kKinds)
    if (k == name) return kind;
  n.Fail("unknown scripted prop \"" + k + "\" (expected crossing, blinkers, bell or windmill)");
}

const Street& OnAStreet(const JsonNode& n, const LevelData& data, const char* what) {
  if (!n.Has("street")) n.Fail(std::string("a ") + what + " stands on a street: give \"street\"");
  return StreetNamed(n.Get("street"), data);
}

void CheckCrossing(const JsonNode& n, const Street& street, const Scripted& s) {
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
      s.size = {width, 4.0f, 3.0f};
      if (auto sz = n.Find("size")) {
        if (s.kind != ScriptedKind::Bell) sz->Fail("only a bell's volume has a size");
        const glm::vec3 v = sz->Vec3();
        for (int k = 0; k < 3; ++k)
          sz->At(static_cast<size_t>(k)).NumberIn(limits::kVolumeLow, limits::kVolumeHigh);
        s.size = v;
      }
    } else {
      for (const char* f : {"approach", "size"})
        if (n.Has(f)) n.Get(f).Fail("a lamp pair or windmill has no such field");
      s.spot = ReadSpot(n, data);
      std::string which;
      if (OnRoad({s.spot.position.x, s.spot.position.z}, data, &which, kPropClearance)) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "a scripted prop at (%.1f, %.1f) stands on %s",
                      static_cast<double>(s.spot.position.x),
                      static_cast<double>(s.spot.position.z), which.c_str());
        n.Fail(buf);
      }
    }
    data.scripted.push_back(s);
  }
}

}  // namespace levelfile
