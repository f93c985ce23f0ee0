/*
 * Turns the lists of buildings, props, checkpoints, stops, volumes and traffic in a level file
 * into entries of LevelData. Each reader refuses unknown fields, checks ranges, fills in defaults
 * and works out world spots from distances along a street. Streets must be in the level first,
 * because they are looked up by name and measured along. Stops must come before props, because
 * parked cars and prop rows are kept out of the bays. A failure throws midway and leaves the
 * entries already added, so the level is unfit for use after one.
 */
#include "content/levelfile/LevelFileItems.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "content/levelfile/LevelFileLimits.h"
#include "content/levelfile/LevelFileSpot.h"
#include "content/levelfile/LevelFileStops.h"

namespace levelfile {
namespace {

// A small deterministic sequence, so a row of buildings looks the same on every run.
class Dice {
 public:
  // The arithmetic wraps at 32 bits, which unsigned types allow. Multiplying the seed by a large
  // odd number sets neighbouring seeds such as 1 and 2 far apart from the first draw.
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1013904223u) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // Takes the upper 24 bits, as many as a float holds exactly, so the result runs from 0 up to
    // but not including 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  // Uses up one draw even when both ends of the range are equal, so fixing a width does not shift
  // the draws that follow it.
  float In(glm::vec2 range) { return range.x + (range.y - range.x) * Next(); }

 private:
  uint32_t state_;
};

// "left", "right" or "both" as the signs of the sides to fill.
std::vector<float> Sides(const JsonNode& n) {
  const std::string s = n.String();
  if (s == "left") return {-1.0f};
  if (s == "right") return {1.0f};
  if (s == "both") return {-1.0f, 1.0f};
  n.Fail("unknown side \"" + s + "\" (expected left, right or both)");
}

// A span [from, to] along a street.
glm::vec2 Span(const JsonNode& n, const Street& street) {
  const float from = DistanceOn(n.Get("from"), street);
  const JsonNode toField = n.Get("to");
  const float to = DistanceOn(toField, street);
  // An empty span is refused along with a reversed one, and the blame goes to "to".
  if (to <= from) toField.Fail("must be beyond \"from\"");
  return {from, to};
}

PropKind ReadPropKind(const JsonNode& n) {
  static const std::pair<const char*, PropKind> kKinds[] = {
      {"tree", PropKind::Tree},       {"lamp", PropKind::Lamp}, {"bench", PropKind::Bench},
      {"shelter", PropKind::Shelter}, {"cone", PropKind::Cone}, {"barrier", PropKind::Barrier},
      {"bin", PropKind::Bin},         {"sign", PropKind::Sign}, {"parkedCar", PropKind::ParkedCar}};
  const std::string k = n.String();
  for (const auto& [name, kind] : kKinds)
    if (k == name) return kind;
  n.Fail("unknown prop \"" + k +
         "\" (expected tree, lamp, bench, shelter, cone, barrier, bin, sign or parkedCar)");
}

// Gives back the text if it is one of the allowed words. The list for the message grows as the
// words are passed over, so it is complete by the time none has matched. `what` names the kind of
// thing in that message.
std::string OneOf(const JsonNode& n, std::initializer_list<const char*> allowed, const char* what) {
  const std::string v = n.String();
  std::string list;
  for (const char* a : allowed) {
    if (v == a) return v;
    list += list.empty() ? a : std::string(", ") + a;
  }
  n.Fail(std::string("unknown ") + what + " \"" + v + "\" (expected " + list + ")");
}

// Each side of a volume, within what a level needs.
glm::vec3 VolumeSize(const JsonNode& size) {
  // Vec3 is called only to throw its own message about the shape; its result is not needed, since
  // it cannot return for such a value.
  if (!size.raw().is_array() || size.raw().size() != 3) size.Vec3();  // says what is wrong
  glm::vec3 v;
  // Read one by one so that a side out of range is reported by its own index, such as "size[1]".
  for (int i = 0; i < 3; ++i)
    v[i] = size.At(static_cast<size_t>(i)).NumberIn(limits::kVolumeLow, limits::kVolumeHigh);
  return v;
}

}  // namespace

void ReadBuildingRows(const JsonNode& rows, LevelData& data) {
  // The number of rows is not limited here, as one row can hold many buildings; the limit is on
  // the buildings themselves, below.
  for (size_t i = 0; i < rows.Size(); ++i) {
    const JsonNode n = rows.At(i);
    n.ExpectObject(
        {"street", "from", "to", "side", "setback", "width", "height", "depth", "gap", "seed"});
    const Street& street = StreetNamed(n.Get("street"), data);
    const glm::vec2 span = Span(n, street);
    const std::vector<float> sides = Sides(n.Get("side"));
    // The setback is a distance from the centre line without a sign; the side's sign is put on it
    // when the spot is made.
    const float setback = n.Has("setback") ? n.Get("setback").NumberIn(0.1f, limits::kSetback)
                                           : street.OuterOffset() + 1.0f;
    using limits::kBuildingHigh, limits::kBuildingLow;
    const glm::vec2 width = n.Has("width") ? n.Get("width").RangeIn(kBuildingLow, kBuildingHigh)
                                           : glm::vec2(10.0f, 18.0f);
    const glm::vec2 height = n.Has("height")
                                 ? n.Get("height").RangeIn(2.0f, limits::kBuildingTallest)
                                 : glm::vec2(6.0f, 20.0f);
    const glm::vec2 depth = n.Has("depth") ? n.Get("depth").RangeIn(kBuildingLow, kBuildingHigh)
                                           : glm::vec2(10.0f, 16.0f);
    const float gap = n.Has("gap") ? n.Get("gap").NumberIn(0.0f, 100.0f) : 3.0f;
    // Rows without a seed take their place in the list, counted from 1, so they differ from one
    // another. Moving such a row in the file therefore changes how its buildings look.
    const int seed = n.Has("seed") ? n.Get("seed").Integer() : static_cast<int>(i) + 1;
    for (float side : sides) {
      // Each side has a sequence of its own, so the two do not mirror each other: seed 1 starts
      // the left side from 7 and the right from 10. Filling one side alone gives the same
      // buildings as filling both.
      Dice dice(static_cast<uint32_t>(seed) * 7u + (side > 0.0f ? 3u : 0u));
      float d = span.x;
      while (true) {
        const float w = dice.In(width);
        // The first building that would overrun the span ends the row; no narrower one is tried.
        // With a span of 40 m, widths of 15 and a gap of 3, buildings begin at 0 and 18, and the
        // third would reach 51.
        if (d + w > span.y) break;
        Building b;
        // The front faces the street.
        b.spot = SpotOnStreet(street, d + w * 0.5f, side * setback, side > 0.0f ? -90.0f : 90.0f);
        // Width, height, depth and style are drawn in this order, which the braces guarantee from
        // left to right. Adding or moving a draw changes every building after it in existing
        // levels.
        b.size = {w, dice.In(height), dice.In(depth)};
        // A whole number from 0 to 999.
        b.style = static_cast<int>(dice.Next() * 1000.0f);
        b.row = static_cast<int>(i);
        // Counts the buildings of all rows so far, and is tested before adding. It also puts an
        // end to the loop however small the widths are.
        if (data.buildings.size() >= static_cast<size_t>(limits::kBuildings))
          n.Fail("more than " + std::to_string(limits::kBuildings) + " buildings in the level");
        data.buildings.push_back(b);
        d += w + gap;
      }
    }
  }
}

// A parked car stands half up on the kerb: all but clear of the lanes, and clear of every bay and
// of the kerb the bus swings in and out over.
static void CheckParkedCar(const JsonNode& n, const Spot& car, const LevelData& data) {
  // These sizes are in metres; the halves are measured from the car's middle, which is where its
  // spot lies.
  constexpr float kCarHalfLength = 2.2f;
  constexpr float kCarHalfWidth = 0.9f;
  constexpr float kBayRunIn = 14.0f;
  // A bus keeps a quarter metre off its lane's edge: the car may take a little of that.
  constexpr float kIntoLane = 0.1f;
  // A car placed by a bare position has no street to measure its kerb from, so it is refused
  // before the lookup below, whose result is used without a test for null.
  if (car.street.empty()) n.Fail("a parked car stands at a street's kerb: give \"street\"");
  const Street& street = *data.FindStreet(car.street);
  const float laneEdge = static_cast<float>(street.lanes) * street.laneWidth;
  // The edge of the car nearest the centre line, on either side of the street. With one lane of
  // 3.5 m the limit is 3.4 m: a car at offset -4.5 reaches 3.6 and passes, one at 4.2 reaches 3.3
  // and fails.
  const float inner = std::abs(car.offset) - kCarHalfWidth;
  char buf[200];
  if (inner < laneEdge - kIntoLane) {
    std::snprintf(buf, sizeof buf,
                  "a parked car at offset %.2f reaches %.2f m from the centre line, into the lane "
                  "(it keeps beyond %.2f)",
                  static_cast<double>(car.offset), static_cast<double>(inner),
                  static_cast<double>(laneEdge - kIntoLane));
    n.Get("offset").Fail(buf);
  }
  for (const Stop* bay : data.Bays()) {
    // Bays lie on the right-hand side, where offsets are positive, so a car on the left cannot
    // block one.
    if (bay->spot.street != car.street || car.offset <= 0.0f) continue;
    // For a 20 m bay this is 10 + 14 = 24 m. With the car's half length added, the two middles
    // must be at least 26.2 m apart.
    const float clear = bay->length * 0.5f + kBayRunIn;
    if (std::abs(car.at - bay->spot.at) < clear + kCarHalfLength) {
      std::snprintf(buf, sizeof buf,
                    "a parked car at %.1f m stands in the bay at %.1f m on \"%s\" or its way in "
                    "(keep %.0f m clear either side of it)",
                    static_cast<double>(car.at), static_cast<double>(bay->spot.at),
                    car.street.c_str(), static_cast<double>(clear));
      n.Fail(buf);
    }
  }
}

void ReadProps(const JsonNode& props, LevelData& data) {
  // Limits this list alone; ReadPropRows tests the level's total as it adds to the same vector.
  for (size_t i = 0; i < props.SizeAtMost(limits::kProps, "props"); ++i) {
    const JsonNode n = props.At(i);
    n.ExpectObject({"kind", "street", "at", "offset", "yaw", "position"});
    Prop p;
    p.kind = ReadPropKind(n.Get("kind"));
    p.spot = ReadSpot(n, data);
    // Compares the car with the bays known so far, so the stops must have been read by now.
    if (p.kind == PropKind::ParkedCar) CheckParkedCar(n, p.spot, data);
    data.props.push_back(p);
  }
}

void ReadPropRows(const JsonNode& rows, LevelData& data) {
  for (size_t i = 0; i < rows.Size(); ++i) {
    const JsonNode n = rows.At(i);
    n.ExpectObject({"kind", "street", "from", "to", "spacing", "offset", "side"});
    const PropKind kind = ReadPropKind(n.Get("kind"));
    const Street& street = StreetNamed(n.Get("street"), data);
    const glm::vec2 span = Span(n, street);
    const JsonNode spacingField = n.Get("spacing");
    const float spacing = spacingField.NumberIn(1.0f, 1000.0f);
    const float offset = n.Has("offset") ? n.Get("offset").NumberIn(0.1f, limits::kOffset)
                                         : street.KerbOffset() + Street::kKerbWidth + 0.8f;
    // The millimetre added to the end keeps the last prop when repeated adding drifts slightly
    // over: from 0 to 30 with a spacing of 10 gives props at 0, 10, 20 and 30.
    for (float side : Sides(n.Get("side")))
      for (float d = span.x; d <= span.y + 1e-3f; d += spacing) {
        // A row pauses through a roundabout, where a junction or a bay takes the pavement.
        const int piece = street.PieceAt(d);
        if (piece >= 0 && street.pieces[static_cast<size_t>(piece)].kind == PieceKind::Roundabout)
          continue;
        const Spot spot = SpotOnStreet(street, d, side * offset, side > 0 ? -90.0f : 90.0f);
        std::string which;
        // A place on a road or bay is left out without an error, and the rest of the row keeps its
        // spacing. The name that OnRoad gives is not used here.
        if (OnRoad({spot.position.x, spot.position.z}, data, &which, kPropClearance)) continue;
        if (data.props.size() >= static_cast<size_t>(limits::kProps))
          n.Fail("more than " + std::to_string(limits::kProps) + " props in the level");
        data.props.push_back({kind, spot});
      }
  }
}

void ReadCheckpoints(const JsonNode& list, LevelData& data) {
  for (size_t i = 0; i < list.SizeAtMost(limits::kCheckpoints, "checkpoints"); ++i) {
    const JsonNode n = list.At(i);
    n.ExpectObject({"kind", "street", "at", "offset", "yaw", "position"});
    Checkpoint c;
    const std::string kind = OneOf(n.Get("kind"), {"counted", "respawn"}, "checkpoint");
    c.kind = kind == "counted" ? CheckpointKind::Counted : CheckpointKind::Respawn;
    // Points into the level's streets, which stay unchanged while checkpoints are read. It is null
    // for a checkpoint given by position, and the lane offset is then 0.
    const Street* street = n.Has("street") ? &StreetNamed(n.Get("street"), data) : nullptr;
    // A respawn point puts the bus in the right-hand lane.
    const float lane =
        c.kind == CheckpointKind::Respawn && street ? street->RightLaneOffset() : 0.0f;
    if (data.free && c.kind == CheckpointKind::Counted)
      n.Get("kind").Fail("a free map has no finish for a counted checkpoint to count towards");
    c.spot = ReadSpot(n, data, lane);
    std::string which;
    // With no margin, the point itself must lie within the kerbs or a bay; being close to a road
    // is not enough.
    if (!OnRoad({c.spot.position.x, c.spot.position.z}, data, &which, 0.0f)) {
      char buf[120];
      std::snprintf(buf, sizeof buf, "a checkpoint stands on a road; this one is at (%.1f, %.1f)",
                    static_cast<double>(c.spot.position.x), static_cast<double>(c.spot.position.z));
      n.Fail(buf);
    }
    data.checkpoints.push_back(c);
  }
}

// Sorts stops into different places by kind of level. A free map puts them all in routeStops.
// Otherwise the first intermediate stop goes to data.stop, further ones to laterStops, and the
// final one to finalStop, which has to be listed last.
void ReadStops(const JsonNode& list, LevelData& data) {
  for (size_t i = 0; i < list.Size(); ++i) {
    const JsonNode n = list.At(i);
    n.ExpectObject({"kind", "street", "at", "length", "passengers", "alighting"});
    Stop s;
    const JsonNode kindField = n.Get("kind");
    const std::string kind = OneOf(kindField, {"intermediate", "final"}, "stop");
    s.kind = kind == "final" ? StopKind::Final : StopKind::Intermediate;
    if (data.free && s.kind == StopKind::Final)
      kindField.Fail("a free map has no final stop: passengers get on at every stop");
    // A reference, so the assignment at the end of the loop fills the level's own field. Whether
    // it is already filled tells a second final stop, or a further intermediate one, from the
    // first.
    std::optional<Stop>& slot = s.kind == StopKind::Final ? data.finalStop : data.stop;
    if (slot && !data.free && s.kind == StopKind::Final)
      kindField.Fail("a level has one final stop; this is a second");
    if (!data.free && s.kind == StopKind::Intermediate && data.finalStop)
      kindField.Fail("the final stop ends the route: list the intermediate stops before it");
    const Street& street = StreetNamed(n.Get("street"), data);
    const JsonNode atField = n.Get("at");
    const float at = DistanceOn(atField, street);
    // Stops are served in the order listed: along one street, each lies beyond the last, the
    // final one too.
    if (!data.free) {
      // Only the latest intermediate stop is compared, and only on the same street, since
      // distances along different streets say nothing about order. An equal distance fails too:
      // after a stop at 40, the next must lie beyond 40.
      const std::vector<const Stop*> before = data.IntermediateStops();
      if (!before.empty() && before.back()->spot.street == street.name &&
          before.back()->spot.at >= at) {
        char buf[160];
        std::snprintf(buf, sizeof buf,
                      "stops are served in the order listed; this one at %.1f lies before the "
                      "last one at %.1f on street \"%s\"",
                      static_cast<double>(at), static_cast<double>(before.back()->spot.at),
                      street.name.c_str());
        atField.Fail(buf);
      }
    }
    if (n.Has("length")) s.length = n.Get("length").NumberIn(14.0f, 60.0f);
    // The bay is a lay-by beside the right-hand lanes.
    const float laneEdge = static_cast<float>(street.lanes) * street.laneWidth;
    // The middle of the bay lies half its width beyond the lanes: with 2 lanes of 3.5 m and a bay
    // 3 m wide, at 7 + 1.5 = 8.5 m from the centre line.
    s.spot = SpotOnStreet(street, at, laneEdge + s.width * 0.5f);
    const JsonNode people = n.Get("passengers");
    if (people.Size() != 3)
      people.Fail("a stop has exactly 3 passengers, found " + std::to_string(people.Size()));
    for (size_t k = 0; k < people.Size(); ++k) {
      const JsonNode p = people.At(k);
      const glm::vec2 at2 = p.Vec2();
      // On the pavement, clear of the kerb.
      const float minX = kind == "final" ? 3.5f : 2.8f;
      // The far edge of the pavement, in the same stop-based coordinates as the passenger's x; it
      // depends on how wide this street's pavement is.
      const float maxX = kKerbX + Street::kKerbWidth + street.pavement;
      // Reads the second number again through NumberIn just for its error, which then names that
      // number and not the whole pair.
      if (std::abs(at2.y) > 100.0f) p.At(1).NumberIn(-100.0f, 100.0f);
      if (at2.x < minX || at2.x > maxX) {
        char buf[120];
        std::snprintf(buf, sizeof buf, "a passenger stands on the pavement: x from %.1f to %.1f",
                      static_cast<double>(minX), static_cast<double>(maxX));
        p.Fail(buf);
      }
      s.passengers.push_back(at2);
    }
    // Riders who get off are optional, but if the field is given it must belong to a free map and
    // hold exactly 3 places. The near limit is 3.5 m, the same as for passengers at a final stop.
    if (auto off = n.Find("alighting")) {
      if (!data.free) off->Fail("only a free map's stops let riders off as well");
      if (off->Size() != 3)
        off->Fail("a stop lets exactly 3 riders off, found " + std::to_string(off->Size()));
      const float maxX = kKerbX + Street::kKerbWidth + street.pavement;
      for (size_t k = 0; k < off->Size(); ++k) {
        const JsonNode p = off->At(k);
        const glm::vec2 at2 = p.Vec2();
        if (std::abs(at2.y) > 100.0f) p.At(1).NumberIn(-100.0f, 100.0f);
        if (at2.x < 3.5f || at2.x > maxX) {
          char buf[120];
          std::snprintf(buf, sizeof buf, "a rider walks to the pavement: x from 3.5 to %.1f",
                        static_cast<double>(maxX));
          p.Fail(buf);
        }
        s.alighting.push_back(at2);
      }
    }
    if (data.free)
      data.routeStops.push_back(s);
    else if (slot && s.kind == StopKind::Intermediate)
      data.laterStops.push_back(s);
    else
      slot = s;
  }
}

Volume ReadFinish(const JsonNode& n, const LevelData& data) {
  n.ExpectObject({"behaviour", "street", "at", "offset", "yaw", "position", "size"});
  Volume v;
  v.behaviour = OneOf(n.Get("behaviour"),
                      {"complete1", "complete2", "complete3", "complete4", "complete5", "complete6",
                       "complete7", "complete8", "complete9", "complete10"},
                      "finish");
  v.spot = ReadSpot(n, data);
  // Null when the finish was placed without a street, which decides the default width below.
  const Street* street = data.FindStreet(v.spot.street);
  // By default the finish spans the road from kerb to kerb, as KerbOffset is measured from the
  // centre line: an offset of 7 m gives a width of 14 m. With no street it is 10 m wide.
  v.size = n.Has("size") ? VolumeSize(n.Get("size"))
                         : glm::vec3(street ? 2.0f * street->KerbOffset() : 10.0f, 5.0f, 3.0f);
  return v;
}

// Reads both crash and fail volumes; `crash` picks the allowed behaviours and the list that
// receives them. Unlike a finish, these have no default size, so "size" must be given.
void ReadVolumes(const JsonNode& list, bool crash, LevelData& data) {
  for (size_t i = 0; i < list.SizeAtMost(limits::kVolumes, "volumes"); ++i) {
    const JsonNode n = list.At(i);
    n.ExpectObject({"behaviour", "street", "at", "offset", "yaw", "position", "size", "dressing"});
    Volume v;
    v.behaviour = crash ? OneOf(n.Get("behaviour"), {"scriptcrash", "scriptcrash1"}, "crash volume")
                        : OneOf(n.Get("behaviour"),
                                {"ColliderHandler", "ColliderForGameOver", "GameFailedScript2"},
                                "fail volume");
    v.spot = ReadSpot(n, data);
    v.size = VolumeSize(n.Get("size"));
    if (auto d = n.Find("dressing"))
      v.dressing = OneOf(*d, {"water", "roadworks", "none"}, "dressing");
    (crash ? data.crashVolumes : data.failVolumes).push_back(v);
  }
}

void ReadTraffic(const JsonNode& list, LevelData& data) {
  // Summed over all the routes, since the limit is for the level. As each route has at least one
  // car, this limits the number of routes as well.
  int cars = 0;
  for (size_t i = 0; i < list.Size(); ++i) {
    const JsonNode n = list.At(i);
    n.ExpectObject({"street", "direction", "cars", "speed"});
    TrafficRoute t;
    t.street = StreetNamed(n.Get("street"), data).name;
    // Without the field, the route keeps the direction that TrafficRoute starts with; the same
    // holds for its speed.
    if (auto d = n.Find("direction"))
      t.forward = OneOf(*d, {"forward", "backward"}, "direction") == "forward";
    const JsonNode carsField = n.Get("cars");
    t.cars = carsField.IntegerIn(1, limits::kTrafficCars);
    cars += t.cars;
    if (cars > limits::kTrafficCars)
      carsField.Fail("the routes hold " + std::to_string(cars) +
                     " cars together; a level has at most " + std::to_string(limits::kTrafficCars));
    // The file gives km/h and the level holds metres per second: 36 becomes 10.
    if (auto s = n.Find("speed")) t.speed = s->NumberIn(5.0f, 120.0f) / 3.6f;
    data.traffic.push_back(t);
  }
}

}  // namespace levelfile
