/*
 * Checks a level that has already been read for faults that show only when its parts are compared:
 * streets against each other, stops against each bus model, buildings and props against the roads.
 * CheckLevel runs the checks in turn, each taking the JSON root next to the LevelData built from
 * it. The data shows what is wrong and the JSON node names the field to blame, so list positions
 * in the two must correspond. Fail throws, so the first problem found ends the whole run. OnRoad
 * is the shared test for standing on a street, roundabout or bay.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/bus/BusModelCatalog.h"
#include "content/levelfile/LevelFileHeights.h"
#include "content/levelfile/LevelFileItems.h"
#include "content/levelfile/LevelFileJunctions.h"
#include "content/levelfile/LevelFileRoundabout.h"
#include "content/levelfile/LevelFileStops.h"
#include "content/levelfile/LevelFileText.h"

namespace levelfile {
namespace {

// Two passengers must reach their volume at least this far apart.
constexpr float kDistinctArrival = 0.5f;

// Each square is compared with the whole list, itself included, so the test works only as long as
// Meet is false for a square paired with itself.
void CheckJunctions(const JsonNode& root, const LevelData& data) {
  const std::vector<JunctionSquare> squares = JunctionSquares(data);
  for (const JunctionSquare& a : squares) {
    const auto meets = [&a](const JunctionSquare& b) { return Meet(a, b); };
    if (std::none_of(squares.begin(), squares.end(), meets))
      PieceField(root, a).Fail(
          Fmt("the junction at (%.1f, %.1f) meets no junction of another street",
              static_cast<double>(a.position.x), static_cast<double>(a.position.y)));
  }
}

void CheckRoundabouts(const JsonNode& root, const LevelData& data) {
  const JsonNode streets = root.Get("streets");
  // Finds the JSON of a piece from its indices in the data, which relies on streets and pieces
  // being stored in file order, one for one.
  const auto piece = [&streets](size_t street, size_t k) {
    return streets.At(street).Get("pieces").At(k);
  };
  for (size_t i = 0; i < data.streets.size(); ++i) {
    const Street& s = data.streets[i];
    for (size_t k = 0; k < s.pieces.size(); ++k) {
      if (s.pieces[k].kind != PieceKind::Roundabout) continue;
      // On a closed street the last piece leads on into the first, so a ring may stand at either
      // end of the list there.
      if (!s.closed && (k == 0 || k + 1 == s.pieces.size()))
        piece(i, k).Fail(
            "a street comes into a roundabout and goes on out of it: a roundabout is not the "
            "first or last piece of an open street");
      // Height is tested at the start of the piece, with 1 cm allowed for rounding.
      if (std::abs(s.pieces[k].startHeight) > 0.01f)
        piece(i, k).Fail(Fmt("a roundabout lies on the ground; the street reaches it %.2f m up",
                             static_cast<double>(s.pieces[k].startHeight)));
    }
  }
  // Rings that do not share a middle must keep apart; those that do, agree on their size.
  struct Placed {
    size_t street, piece;
    const RoadPiece* p;
  };
  // Rings of all the streets in file order. p points into data, which must outlive this list.
  std::vector<Placed> all;
  for (size_t i = 0; i < data.streets.size(); ++i)
    for (size_t k = 0; k < data.streets[i].pieces.size(); ++k)
      if (data.streets[i].pieces[k].kind == PieceKind::Roundabout)
        all.push_back({i, k, &data.streets[i].pieces[k]});
  // Each pair is visited once with a before b, so the error lands on the ring that comes later in
  // the file and names the street of the earlier one.
  for (size_t b = 0; b < all.size(); ++b)
    for (size_t a = 0; a < b; ++a) {
      const RoadPiece& pa = *all[a].p;
      const RoadPiece& pb = *all[b].p;
      // This distance sorts the pair: up to kSharedRing the two count as one roundabout and their
      // radii must agree within 0.01 m; beyond it they are separate and must not overlap. Rings of
      // radius 12 and 15 need 27 m between their middles, and just touching is accepted.
      const float apart = glm::length(pa.centre - pb.centre);
      const std::string& other = data.streets[all[a].street].name;
      if (apart <= kSharedRing && std::abs(pa.radius - pb.radius) > 0.01f)
        piece(all[b].street, all[b].piece)
            .Get("radius")
            .Fail(Fmt("streets sharing a roundabout agree on its radius: street \"%s\" has it "
                      "%.1f",
                      other.c_str(), static_cast<double>(pa.radius)));
      if (apart > kSharedRing && apart < pa.radius + pb.radius)
        piece(all[b].street, all[b].piece)
            .Fail(Fmt("this roundabout's middle (%.1f, %.1f) is %.1f m from the middle of the one "
                      "on street \"%s\"; streets sharing a roundabout share its middle (within "
                      "1 m)",
                      static_cast<double>(pb.centre.x), static_cast<double>(pb.centre.y),
                      static_cast<double>(apart), other.c_str()));
    }
  // The arms of a ring, every street's, keep their corners apart.
  for (const Roundabout& ring : Roundabouts(data.streets))
    for (size_t b = 0; b < ring.arms.size(); ++b)
      for (size_t a = 0; a < b; ++a) {
        const RingArm& x = ring.arms[a];
        const RingArm& y = ring.arms[b];
        // The room needed depends on both arms: each one's mouth plus a fixed gap, all in degrees
        // around the ring.
        const float need = x.mouth + y.mouth + kArmGap;
        // remainder takes the short way round the circle: bearings 350 and 10 differ by 340, which
        // becomes -20 and so 20 degrees, not 340.
        const float between = std::abs(std::remainder(x.bearing - y.bearing, 360.0f));
        if (between >= need) continue;
        // The later arm is blamed. For the message, adding 720 before fmod keeps bearings down to
        // -720 from printing as negative: -90 becomes 630, then 270.
        const JsonNode at = piece(y.street, y.piece);
        at.Fail(Fmt(
            "its way %s (bearing %.0f) runs into the way %s of street \"%s\" (bearing "
            "%.0f): the arms of this ring need %.0f degrees between them",
            y.in ? "in" : "out", static_cast<double>(std::fmod(y.bearing + 720.0f, 360.0f)),
            x.in ? "in" : "out", data.streets[x.street].name.c_str(),
            static_cast<double>(std::fmod(x.bearing + 720.0f, 360.0f)), static_cast<double>(need)));
      }
}

void CheckClosed(const JsonNode& root, const LevelData& data) {
  const JsonNode streets = root.Get("streets");
  for (size_t i = 0; i < data.streets.size(); ++i) {
    const Street& s = data.streets[i];
    if (!s.closed) continue;
    // A closed street must come back to its start in both place and direction, within 0.5 m and 1
    // degree. The remainder drops full turns, so a loop that ends at heading 360 after starting at
    // 0 has turned by 0.
    const StreetFrame end = s.End();
    const float gap = glm::length(end.position - s.start);
    const float turn = std::abs(std::remainder(end.heading - s.heading, 360.0f));
    if (gap > 0.5f || turn > 1.0f)
      streets.At(i).Get("closed").Fail(
          Fmt("the street ends %.1f m from its start, turned %.0f degrees from its start heading",
              static_cast<double>(gap), static_cast<double>(turn)));
  }
}

void CheckFinish(const JsonNode& root, const LevelData& data) {
  const std::string& cls = data.finish.behaviour;
  // Takes the number after "complete", so "complete7" gives 7. The behaviour must already be known
  // to be complete1 to complete10: other text would make stoi throw, and another number would
  // index outside the table below.
  const int n = std::stoi(cls.substr(std::string("complete").size()));
  const int have = data.CountedCheckpoints();
  // The checkpoint tests of the finish classes complete1..complete10.
  static const int kAtLeast[] = {1, 1, 1, 2, 5, 4, 0, 0, 0, 0};
  // complete2 and complete3 want one checkpoint and no more, so two of them fail here although the
  // table's minimum of 1 is met. complete4 only has a lower limit: 1 fails, 2 or more pass.
  const bool exactlyOne = n == 2 || n == 3;
  const int need = kAtLeast[n - 1];
  if ((exactlyOne && have != 1) || have < need) {
    root.Get("finish")
        .Get("behaviour")
        .Fail(cls +
              (exactlyOne
                   ? " ends the level after exactly 1 counted checkpoint"
                   : " ends the level after " + std::to_string(need) + " counted checkpoints") +
              "; the level has " + std::to_string(have));
  }
}

void CheckBay(const JsonNode& field, const Stop& stop, const LevelData& data) {
  // The stop's street must exist, since the pointer is used without a test.
  const Street& street = *data.FindStreet(stop.spot.street);
  // The tapers at both ends count as part of the bay: a 24 m bay centred at 100 m covers 88 to 112
  // m plus one taper each way.
  const float from = stop.spot.at - stop.length * 0.5f - kBayTaper;
  const float to = stop.spot.at + stop.length * 0.5f + kBayTaper;
  // The piece under the bay's centre must be straight and hold the whole stretch; two straight
  // pieces in a row do not add up.
  const int piece = street.PieceAt(stop.spot.at);
  const RoadPiece& p = street.pieces[static_cast<size_t>(piece)];
  if (p.kind != PieceKind::Straight || from < p.startDistance || to > p.startDistance + p.Length())
    field.Fail(Fmt("a bay needs %.0f m of straight road; the piece here runs from %.1f to %.1f m",
                   static_cast<double>(to - from), static_cast<double>(p.startDistance),
                   static_cast<double>(p.startDistance + p.Length())));
  // The slope is sampled every metre, uphill and downhill alike. Grade is a fraction, hence the
  // factor of 100 for the percentage in the message.
  for (float d = from; d <= to; d += 1.0f)
    if (std::abs(street.Grade(d)) > kLevelGrade)
      field.Fail(Fmt("a bay stands on level road; at %.1f m the road climbs at %.1f %%",
                     static_cast<double>(d), static_cast<double>(street.Grade(d)) * 100.0));
}

void CheckArrivals(const JsonNode& field, const Stop& stop) {
  const bool boarding = stop.kind == StopKind::Intermediate;
  // Every bus model is tried, because the walking paths depend on the bus, and so does the door
  // box that boarding passengers head for. The passenger lists must hold three entries.
  for (int m = 1; m <= bus::BusModelData::kCount; ++m) {
    const bus::BusModelData& bus = bus::BusModel(m);
    float t[3];
    for (int i = 0; i < 3; ++i) {
      t[i] = boarding ? ArrivalSeconds(BoardingPath(stop, i, bus), DoorBox(bus))
                      : ArrivalSeconds(AlightingPath(stop, i, bus), EndBox(stop));
      if (t[i] <= 0.0f)
        field.At(static_cast<size_t>(i))
            .Fail(Fmt(boarding ? "with bus %d this passenger is already at the door"
                               : "with bus %d this passenger is counted as soon as it leaves",
                      m));
    }
    // Compares all three pairs. Times of 3.0, 3.5 and 4.0 s pass, since exactly 0.5 s apart is
    // enough; 3.0 and 3.4 s fail.
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j)
        if (std::abs(t[i] - t[j]) < kDistinctArrival)
          field.Fail(
              Fmt("with bus %d passengers %d and %d arrive %.2f s apart; they must "
                  "arrive at distinct moments",
                  m, i, j, static_cast<double>(std::abs(t[i] - t[j]))));
  }
}

// The riders' counting volume must not catch those waiting to get on, standing or walking.
void CheckDropOffClear(const JsonNode& field, const Stop& stop, const Stop& off) {
  // Only a negative arrival time passes below; zero, a passenger who stands in the box from the
  // start, fails like one who walks into it later.
  const WalkBox end = EndBox(off);
  for (int m = 1; m <= bus::BusModelData::kCount; ++m)
    for (int i = 0; i < 3; ++i)
      if (ArrivalSeconds(BoardingPath(stop, i, bus::BusModel(m)), end) >= 0.0f)
        field.At(static_cast<size_t>(i))
            .Fail(Fmt("with bus %d this passenger walks through where the riders are counted", m));
}

void CheckStops(const JsonNode& root, const LevelData& data) {
  if (!root.Has("stops")) return;
  // The index i is used directly for the intermediate stops, which holds only while the final stop
  // comes after them in the file.
  const JsonNode stops = root.Get("stops");
  // A level lists its intermediate stops first, in order, then the final one.
  const std::vector<const Stop*> intermediate = data.IntermediateStops();
  for (size_t i = 0; i < stops.Size(); ++i) {
    const JsonNode n = stops.At(i);
    const bool isFinal = n.Get("kind").String() == "final";
    const Stop& stop = data.free ? data.routeStops[i]
                       : isFinal ? *data.finalStop
                                 : *intermediate[i];
    CheckBay(n.Get("at"), stop, data);
    CheckArrivals(n.Get("passengers"), stop);
    if (!stop.alighting.empty()) {
      // The riders' stop is derived from this one and goes through the same arrival check. It
      // needs a kind other than Intermediate there, or the boarding paths would be timed instead.
      const Stop off = DropOff(stop);
      CheckArrivals(n.Get("alighting"), off);
      CheckDropOffClear(n.Get("passengers"), stop, off);
    }
  }
  if (data.finalStop && !data.stop)
    stops.Fail("a final stop is switched on by an intermediate stop; this level has none");
}

void CheckBuildings(const JsonNode& root, const LevelData& data) {
  if (!root.Has("buildingRows")) return;
  for (const Building& b : data.buildings) {
    const float h = glm::radians(b.spot.yaw);
    // Flat vectors of (x, z): yaw 0 gives forward (0, 1) and right (1, 0), yaw 90 gives forward
    // (1, 0) and right (0, -1).
    const glm::vec2 fwd{std::sin(h), std::cos(h)}, right{std::cos(h), -std::sin(h)};
    const glm::vec2 front{b.spot.position.x, b.spot.position.z};
    // Tests nine points of the footprint: both sides and the middle, at the front wall, halfway
    // back and at the back. The spot is the front wall, so depth runs against forward: 10 by 10 m
    // at the origin with yaw 0 covers x -5 to 5 and z 0 to -10.
    for (float u : {-0.5f, 0.0f, 0.5f})
      for (float v : {0.0f, 0.5f, 1.0f}) {
        const glm::vec2 p = front + right * (u * b.size.x) - fwd * (v * b.size.z);
        std::string which;
        if (OnRoad(p, data, &which, 0.0f))
          root.Get("buildingRows")
              .At(static_cast<size_t>(b.row))
              .Fail(Fmt("a building at (%.1f, %.1f) stands on ", static_cast<double>(p.x),
                        static_cast<double>(p.y)) +
                    which);
      }
  }
}

void CheckProps(const JsonNode& root, const LevelData& data) {
  if (!root.Has("props")) return;
  const JsonNode props = root.Get("props");
  for (size_t i = 0; i < props.Size(); ++i) {
    // The file's own props are the last ones in data.props, so the index counts from the end: with
    // 50 props in the data and 8 in the file, they are 42 to 49. Anything appended after them
    // would shift this match.
    const Prop& prop = data.props[data.props.size() - props.Size() + i];
    // A parked car stands on the road's edge by design; its reader keeps it out of the lanes.
    if (prop.kind == PropKind::ParkedCar) continue;
    const glm::vec3 p = prop.spot.position;
    std::string which;
    if (OnRoad({p.x, p.z}, data, &which, kPropClearance))
      props.At(i).Fail(Fmt("a prop at (%.1f, %.1f) stands on ", static_cast<double>(p.x),
                           static_cast<double>(p.z)) +
                       which);
  }
}

// Everything placed by position stands on the level's ground.
void CheckOnGround(const JsonNode& root, const LevelData& data) {
  const float ground = data.GroundHalfSize();
  // The ground is a square around the origin, so x and z are tested separately and a spot exactly
  // on the edge passes.
  const auto check = [&](const Spot& s, const JsonNode& field) {
    if (std::abs(s.position.x) <= ground && std::abs(s.position.z) <= ground) return;
    field.Fail(Fmt("(%.1f, %.1f) is off the level's ground, which reaches %.0f m from the centre",
                   static_cast<double>(s.position.x), static_cast<double>(s.position.z),
                   static_cast<double>(ground)));
  };
  check(data.spawn, root.Get("spawn"));
  if (!data.free) check(data.finish.spot, root.Get("finish"));
  if (root.Has("props")) {
    const JsonNode props = root.Get("props");
    for (size_t i = 0; i < props.Size(); ++i)
      check(data.props[data.props.size() - props.Size() + i].spot, props.At(i));
  }
  if (root.Has("checkpoints"))
    for (size_t i = 0; i < data.checkpoints.size(); ++i)
      check(data.checkpoints[i].spot, root.Get("checkpoints").At(i));
  // With an empty list the body never runs, so root.Get is not called for a field the file may
  // lack.
  for (size_t i = 0; i < data.failVolumes.size(); ++i)
    check(data.failVolumes[i].spot, root.Get("failVolumes").At(i));
  for (size_t i = 0; i < data.crashVolumes.size(); ++i)
    check(data.crashVolumes[i].spot, root.Get("crashVolumes").At(i));
}

}  // namespace

// Whether a ground point falls on a street (kerb to kerb) or in a bay.
bool OnRoad(glm::vec2 p, const LevelData& data, std::string* which, float margin) {
  // Roundabouts come before streets so that a point on a ring is reported as the roundabout and
  // not as one of its streets. The whole disc counts, middle included. `which` must not be null;
  // it is written only when the answer is true.
  for (const Street& s : data.streets)
    for (const RoadPiece& r : s.pieces)
      if (r.kind == PieceKind::Roundabout &&
          glm::length(p - r.centre) < r.radius + Street::kKerbWidth + margin) {
        *which = Fmt("the roundabout at (%.1f, %.1f)", static_cast<double>(r.centre.x),
                     static_cast<double>(r.centre.y));
        return true;
      }
  for (const Street& s : data.streets)
    if (s.DistanceTo(p) < s.KerbOffset() + Street::kKerbWidth + margin) {
      *which = "street \"" + s.name + "\"";
      return true;
    }
  // Bays are tested last, so a point on both a street and a bay is reported as the street.
  for (const Stop* bay : data.Bays()) {
    const Stop& b = *bay;
    const float h = glm::radians(b.spot.yaw);
    const glm::vec2 d = p - glm::vec2(b.spot.position.x, b.spot.position.z);
    // Turns the offset into the bay's frame, x to the right and y ahead. With yaw 90, a point 5 m
    // east of the centre becomes (0, 5), straight ahead.
    const glm::vec2 local{d.x * std::cos(h) - d.y * std::sin(h),
                          d.x * std::sin(h) + d.y * std::cos(h)};
    // The pavement beside the bay counts as part of the stop. Taking the absolute value of local.x
    // extends the box equally far to the left, across the road.
    const float pavement = data.FindStreet(b.spot.street)->pavement;
    if (std::abs(local.x) < kKerbX + Street::kKerbWidth + pavement + margin &&
        std::abs(local.y) < b.length * 0.5f + kBayTaper + margin) {
      *which = "a bus stop";
      return true;
    }
  }
  return false;
}

// Needs data fully built from this same root. The order decides which problem is reported when a
// level has several; a free map has no finish to check.
void CheckLevel(const JsonNode& root, const LevelData& data) {
  CheckJunctions(root, data);
  CheckJunctionHeights(root, data);
  CheckRoundabouts(root, data);
  CheckClosed(root, data);
  if (!data.free) CheckFinish(root, data);
  CheckStops(root, data);
  CheckBuildings(root, data);
  CheckProps(root, data);
  CheckOnGround(root, data);
}

}  // namespace levelfile
