/*
 * Turns the text of a level file into a LevelData, or into a message naming the field that is
 * wrong. ReadLevelFile loads the text and passes it to ReadLevelText, which parses it with
 * ParseLevelJson and walks the tree with ReadLevel. The section readers share one LevelData, and
 * later ones look things up in it, so their order matters: streets come first, then the spawn, the
 * checkpoints and stops, then the rest. A failed check throws, so the first problem ends the
 * reading, and ReadLevelText turns the exception into the error text.
 */
#include "content/levelfile/LevelFileReader.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

#include "content/bus/BusModelCatalog.h"
#include "content/levelfile/LevelFileHeights.h"
#include "content/levelfile/LevelFileItems.h"
#include "content/levelfile/LevelFileJson.h"
#include "content/levelfile/LevelFileLimits.h"
#include "content/levelfile/LevelFileRoundabout.h"
#include "content/levelfile/LevelFileSpot.h"
#include "platform/core/AssetFile.h"

namespace levelfile {
namespace {

constexpr int kFormat = 1;
// Metres a second a bus goes round a roundabout, and the least island it circles.
constexpr float kRingPace = 4.0f;
constexpr float kIsland = 4.0f;

// A format may use only two of the numbers, as snprintf ignores spare arguments. Text beyond the
// buffer is cut short, not overrun.
std::string Fmt(const char* format, float a, float b, float c = 0.0f) {
  char buf[160];
  std::snprintf(buf, sizeof buf, format, static_cast<double>(a), static_cast<double>(b),
                static_cast<double>(c));
  return buf;
}

// Every bus must get round: the lane circles (and turns in and out) at a radius the longest
// wheelbase takes on the lock it has at a roundabout's crawl; and the island keeps some size.
void CheckRingSize(const JsonNode& radius, float r, const Street& street) {
  // r is the outer kerb, so the street's centre line circles one kerb offset inside it and the
  // right lane lies a little further out again. With a kerb offset of 4 and a lane offset of 2, a
  // ring of 20 gives a lane of radius 18.
  const float lane = r - street.KerbOffset() + street.RightLaneOffset();
  int worst = 0;
  float tightest = 0.0f;
  // Buses are numbered from 1, and the message names them by the same number.
  for (int n = 1; n <= bus::BusModelData::kCount; ++n) {
    const bus::BusModelData& bus = bus::BusModel(n);
    const bl::VehicleTuning t = bus.Tuning();
    // The lock shrinks with speed and is halved at steerFalloffSpeed. For instance 40 degrees with
    // a falloff speed of 12 leaves 40 * 12 / 16 = 30 degrees at this pace, and a wheelbase of 6 m
    // then turns at 6 / tan(30), about 10.4 m.
    const float lock = t.maxSteerAngle * t.steerFalloffSpeed / (t.steerFalloffSpeed + kRingPace);
    const float turns = (bus.frontAxle - bus.rearAxle) / std::tan(glm::radians(lock));
    if (turns > tightest) {
      tightest = turns;
      worst = n;
    }
  }
  // The lane grows metre for metre with the ring, so the least radius offered is r plus the
  // shortfall, rounded up: ring 20, lane 18 and a bus needing 19.5 gives 21.5, shown as 22.
  if (lane < tightest) {
    char buf[240];
    std::snprintf(buf, sizeof buf,
                  "a ring of radius %.0f is too tight for bus %d: its lane circles at %.1f m, the "
                  "bus turns no tighter than %.1f m at a roundabout's pace (at least %.0f for "
                  "this street)",
                  static_cast<double>(r), worst, static_cast<double>(lane),
                  static_cast<double>(tightest),
                  std::ceil(static_cast<double>(r + tightest - lane)));
    radius.Fail(buf);
  }
  // The whole carriageway, two kerb offsets wide, lies between the outer kerb and the island: a
  // ring of 20 with an offset of 4 leaves an island of 12.
  const float island = r - 2.0f * street.KerbOffset();
  if (island < kIsland)
    radius.Fail(
        Fmt("a ring of radius %.0f is too small for a street this wide: the island "
            "inside its carriageway would be %.1f m in radius (at least %.0f)",
            r, island, std::ceil(2.0f * street.KerbOffset() + kIsland)));
}

// The limits on bends, junctions and rings come from the street's own offsets, so the street's
// other fields must be set before its pieces are read.
RoadPiece ReadPiece(const JsonNode& n, const Street& street) {
  RoadPiece p;
  const JsonNode kind = n.Get("kind");
  const std::string k = kind.String();
  if (k == "straight") {
    n.ExpectObject({"kind", "length", "rise"});
    p.kind = PieceKind::Straight;
    const JsonNode length = n.Get("length");
    p.length = length.Positive();
    // The length is already known to be out of range here; NumberIn is called for the refusal it
    // words, and its result is dropped.
    if (p.length < limits::kMinPieceLength || p.length > limits::kPieceLength)
      length.NumberIn(limits::kMinPieceLength, limits::kPieceLength);
  } else if (k == "bend") {
    n.ExpectObject({"kind", "radius", "angle", "rise"});
    p.kind = PieceKind::Bend;
    const JsonNode radius = n.Get("radius");
    p.radius = radius.Positive();
    if (p.radius > limits::kBendRadius) radius.NumberIn(0.0f, limits::kBendRadius);
    // The inside edge of the pavement must not fold over itself.
    if (p.radius <= street.OuterOffset() + 1.0f)
      radius.Fail("a bend of radius " + std::to_string(static_cast<int>(p.radius)) +
                  " is too tight for this street (at least " +
                  std::to_string(static_cast<int>(street.OuterOffset() + 1.0f) + 1) + ")");
    const JsonNode angle = n.Get("angle");
    p.angle = angle.NumberIn(-180.0f, 180.0f);
    if (p.angle == 0.0f) angle.Fail("a bend turns: expected an angle other than 0");
    // A sliver of a bend would be a piece of no length, whose frames divide by it.
    if (p.Length() < limits::kMinPieceLength)
      angle.Fail(Fmt("a bend of %g degrees is %g m long; a piece is at least %g m", p.angle,
                     p.Length(), limits::kMinPieceLength));
    // Radius and angle can each be in range and the arc still too long: 2000 m through 180 degrees
    // is about 6283 m.
    if (p.Length() > limits::kPieceLength)
      angle.Fail(Fmt("a bend of this radius and angle is %.0f m long; a piece is at most %.0f m",
                     p.Length(), limits::kPieceLength));
  } else if (k == "junction") {
    n.ExpectObject({"kind", "size"});
    p.kind = PieceKind::Junction;
    const JsonNode size = n.Get("size");
    p.length = size.Positive();
    if (p.length > limits::kJunction) size.NumberIn(0.0f, limits::kJunction);
    // The square has to span the carriageway from kerb to kerb. With a kerb offset of 3.75 the
    // least size is 7.5, and adding 0.99 before cutting to an integer makes the message say 8.
    if (p.length < 2.0f * street.KerbOffset())
      size.Fail("a junction must be at least as wide as the street (" +
                std::to_string(static_cast<int>(2.0f * street.KerbOffset() + 0.99f)) + " m)");
  } else if (k == "roundabout") {
    n.ExpectObject({"kind", "radius", "exit"});
    p.kind = PieceKind::Roundabout;
    const JsonNode radius = n.Get("radius");
    p.radius = radius.NumberIn(limits::kRingLow, limits::kRingHigh);
    // The exit is kept in the angle, as the change of heading between the way in and the way out:
    // 0 leaves straight ahead.
    if (auto e = n.Find("exit")) p.angle = e->NumberIn(-180.0f, 180.0f);
    CheckRingSize(radius, p.radius, street);
  } else {
    kind.Fail("unknown piece \"" + k + "\" (expected straight, bend, junction or roundabout)");
  }
  // Of the lists of fields above, only those of a straight and a bend include a rise.
  if (auto rise = n.Find("rise")) p.rise = rise->NumberIn(-kHighestRoad, kHighestRoad);
  return p;
}

// The data holds just the streets read before this one, so of two streets with one name the second
// is refused. The order inside matters too: the street's own fields, then the pieces that are
// checked against them, then the layout, then the checks that need the layout.
Street ReadStreet(const JsonNode& n, const LevelData& data) {
  n.ExpectObject(
      {"name", "start", "heading", "lanes", "laneWidth", "kerbs", "pavement", "closed", "pieces"});
  Street s;
  const JsonNode name = n.Get("name");
  s.name = name.String();
  if (s.name.empty()) name.Fail("a street needs a name");
  if (data.FindStreet(s.name)) name.Fail("a second street named \"" + s.name + "\"");
  const JsonNode start = n.Get("start");
  // Three numbers are x, height and z: [10, 2, 30] starts at (10, 30) on the ground plane, 2 m up.
  // Anything else is left to GroundPoint, and the height keeps its default.
  if (start.raw().is_array() && start.raw().size() == 3) {
    s.start = {start.At(0).NumberIn(-limits::kWorld, limits::kWorld),
               start.At(2).NumberIn(-limits::kWorld, limits::kWorld)};
    s.startHeight = start.At(1).NumberIn(0.0f, kHighestRoad);
  } else {
    s.start = GroundPoint(start);
  }
  if (auto h = n.Find("heading")) s.heading = h->NumberIn(-limits::kTurn, limits::kTurn);
  if (auto lanes = n.Find("lanes")) s.lanes = lanes->IntegerIn(1, 3);
  if (auto w = n.Find("laneWidth")) s.laneWidth = w->NumberIn(2.5f, 5.0f);
  s.kerbs = n.BoolOr("kerbs", true);
  if (auto p = n.Find("pavement")) s.pavement = p->NumberIn(0.0f, 10.0f);
  s.closed = n.BoolOr("closed", false);
  const JsonNode pieces = n.Get("pieces");
  if (pieces.SizeAtMost(limits::kPieces, "pieces") == 0)
    pieces.Fail("a street needs at least one piece");
  for (size_t i = 0; i < pieces.Size(); ++i) s.pieces.push_back(ReadPiece(pieces.At(i), s));
  // Must come before the checks below: the mouth they use is not read from the file but worked out
  // by the layout.
  s.Layout();
  // A roundabout's way out keeps clear of its way in; laid out otherwise it would run
  // backwards round the ring.
  for (size_t i = 0; i < s.pieces.size(); ++i) {
    const RoadPiece& p = s.pieces[i];
    if (p.kind != PieceKind::Roundabout) continue;
    // The way in lies at 180 degrees from the heading and the way out at the angle, so 180 less
    // the angle's size parts them. That must hold one mouth of each arm plus the gap: mouths of 20
    // degrees leave 180 - 40 - 4 = 136, so exits from -136 to 136.
    const float most = 180.0f - 2.0f * p.mouth - kArmGap;
    if (std::abs(p.angle) > most) {
      const JsonNode piece = pieces.At(i);
      const std::string msg =
          Fmt("an exit of %.0f degrees brings the way out onto the way in (this ring takes exits "
              "from %.0f to %.0f)",
              p.angle, -most, most);
      // Without the field there is nothing to point at, so the piece itself is blamed.
      if (piece.Has("exit")) piece.Get("exit").Fail(msg);
      piece.Fail(msg);
    }
  }
  CheckStreetHeights(n, s);
  return s;
}

LevelData ReadLevel(const JsonNode& root, const std::string& fileName) {
  root.ExpectObject({"format", "name", "free", "timeLimit", "spawn", "streets", "buildingRows",
                     "props", "propRows", "checkpoints", "stops", "finish", "failVolumes",
                     "crashVolumes", "traffic", "scripted", "evening", "trafficLights"});
  const JsonNode format = root.Get("format");
  if (format.Integer() != kFormat)
    format.Fail("this game reads format " + std::to_string(kFormat) + ", found " +
                std::to_string(format.Integer()));
  LevelData data;
  data.file = fileName;
  data.name = root.Get("name").String();
  data.free = root.BoolOr("free", false);
  data.evening = root.BoolOr("evening", false);
  // A timed level must give its limit, while on a free map the field is refused rather than
  // ignored.
  if (!data.free)
    data.timeLimit = root.Get("timeLimit").NumberIn(10.0f, 3600.0f);
  else if (root.Has("timeLimit"))
    root.Get("timeLimit").Fail("a free map has no countdown");

  const JsonNode streets = root.Get("streets");
  if (streets.SizeAtMost(limits::kStreets, "streets") == 0)
    streets.Fail("a level needs at least one street");
  float length = 0.0f;
  // The total is checked after each street, so the message points at the one that goes over:
  // streets of 12000 and 9000 m fail at the second.
  for (size_t i = 0; i < streets.Size(); ++i) {
    data.streets.push_back(ReadStreet(streets.At(i), data));
    length += data.streets.back().length();
    if (length > limits::kStreetLength)
      streets.At(i).Fail("the streets run " + std::to_string(static_cast<int>(length)) +
                         " m together; a level has at most " +
                         std::to_string(static_cast<int>(limits::kStreetLength)) + " m");
  }

  const JsonNode spawn = root.Get("spawn");
  spawn.ExpectObject({"street", "at", "offset", "yaw", "position"});
  // The named street's right lane gives the offset handed to ReadSpot. With no street, or a name
  // that none of them bears, it is 0.
  const Street* first =
      spawn.Has("street") ? data.FindStreet(spawn.Get("street").String()) : nullptr;
  data.spawn = ReadSpot(spawn, data, first ? first->RightLaneOffset() : 0.0f);
  CheckSpawn(spawn, data);

  // A level that is not free must have checkpoints, stops and a finish. A free map may leave out
  // the first two and may not have the third.
  if (!data.free) {
    ReadCheckpoints(root.Get("checkpoints"), data);
    ReadStops(root.Get("stops"), data);
    data.finish = ReadFinish(root.Get("finish"), data);
  } else {
    if (auto c = root.Find("checkpoints")) ReadCheckpoints(*c, data);
    if (auto stops = root.Find("stops")) ReadStops(*stops, data);
    if (root.Has("finish")) root.Get("finish").Fail("a free map has no finish");
  }
  // Buildings and props come after the stops, whose bays they keep clear of.
  if (auto rows = root.Find("buildingRows")) ReadBuildingRows(*rows, data);
  if (auto rows = root.Find("propRows")) ReadPropRows(*rows, data);
  if (auto props = root.Find("props")) ReadProps(*props, data);
  // One reader serves both lists of volumes; the flag is false for those that fail the level and
  // true for crashes.
  if (auto v = root.Find("failVolumes")) ReadVolumes(*v, false, data);
  if (auto v = root.Find("crashVolumes")) ReadVolumes(*v, true, data);
  if (auto t = root.Find("traffic")) ReadTraffic(*t, data);
  if (auto s = root.Find("scripted")) ReadScripted(*s, data);
  if (auto l = root.Find("trafficLights")) ReadTrafficLights(*l, data);
  // Runs last, when the data holds all the sections.
  CheckLevel(root, data);
  return data;
}

// Watches the parse for a field given twice in one object, which JSON readers quietly settle
// by keeping the last: in a hand-written level that is nearly always a slip.
class DuplicateFields {
 public:
  // Where the parse is: "stops[1].at" (the last key read) or "streets[0]".
  std::string Where() const {
    if (frames_.empty()) return "";
    const std::string p = Path();
    const Frame& f = frames_.back();
    if (f.object) return p + f.current;
    return p + "[" + std::to_string(f.index + 1) + "]";
  }
  // Follows the parser's events with a stack holding one frame for each open object or array. It
  // returns true throughout because false would make the parser drop the value.
  bool operator()(int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using E = nlohmann::json::parse_event_t;
    if (event == E::key) {
      Frame& f = frames_.back();
      const std::string key = parsed.get<std::string>();
      // The insert reports false for a key this object already has. Only the first such key is
      // kept, with its path.
      if (!f.keys.insert(key).second && error_.empty()) error_ = Path() + key;
      f.current = key;
      return true;
    }
    if (event == E::object_start || event == E::array_start || event == E::value) {
      // An element is counted in its array before its own frame goes on the stack; afterwards the
      // back of the stack would be the element itself.
      if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
      // A plain value opens nothing and gets no end event, so a frame for it would never be
      // popped.
      if (event != E::value) frames_.push_back({event == E::object_start, {}, {}, -1});
      return true;
    }
    // Only the ends of objects and arrays reach this point, and each closes the innermost frame.
    if (!frames_.empty()) frames_.pop_back();
    return true;
  }
  // "stops[1].passengers" of the first field given twice, or "".
  const std::string& duplicate() const { return error_; }

 private:
  struct Frame {
    bool object = true;
    std::set<std::string> keys;
    std::string current;
    // Starts below 0 because each element adds one as it begins, which makes the first one 0.
    int index = -1;
  };
  // For a key in an object, gives the path of that object with a closing dot, ready for the key to
  // be added: inside the second stop it is "stops[1].", and at the top level it is empty.
  std::string Path() const {
    std::string p;
    for (size_t i = 0; i < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      // The innermost object's current key is left out, since the caller adds the key it means.
      if (i + 1 == frames_.size() && f.object) break;
      if (f.object)
        p += (p.empty() ? "" : ".") + f.current;
      else
        p += "[" + std::to_string(f.index) + "]";
    }
    return p.empty() ? p : p + ".";
  }
  std::vector<Frame> frames_;
  std::string error_;
};

}  // namespace

bool ParseLevelJson(const std::string& text, const std::string& fileName, nlohmann::json& out,
                    std::string& error) {
  DuplicateFields duplicates;
  try {
    // The parser takes its callback by value, so without std::ref the keys would be noted in a
    // copy and the object here would stay empty.
    out = nlohmann::json::parse(text, std::ref(duplicates));
  } catch (const nlohmann::json::parse_error& e) {
    // "[json.exception.parse_error.101] parse error at line 3, column 7: ..." reads better
    // from "parse error" on.
    const std::string what = e.what();
    // If the library words its message differently, the whole of it is shown.
    const size_t at = what.find("parse error");
    error = fileName + ": not valid JSON: " + (at == std::string::npos ? what : what.substr(at));
    return false;
  } catch (const nlohmann::json::exception& e) {
    // A number beyond a double ("1e400") is the one thing the parser refuses this way.
    const std::string what = e.what();
    const size_t at = what.find("] ");
    const std::string where = duplicates.Where();
    error = fileName + ": " + (where.empty() ? "" : where + ": ") +
            (at == std::string::npos ? what : what.substr(at + 2));
    return false;
  }
  // Checked only once the parse has succeeded, so broken JSON is reported ahead of a repeated
  // field. The out tree is already filled by now: callers must go by the returned value.
  if (!duplicates.duplicate().empty()) {
    error = fileName + ": " + duplicates.duplicate() + ": given twice";
    return false;
  }
  return true;
}

bool ReadTextFile(const std::string& path, std::string& text, std::string& error) {
  if (bl::AssetFile::Read(path, text)) return true;
  error = BaseName(path) + ": cannot open " + path;
  return false;
}

// The level is set only when ReadLevel returns, so after any exception the result is false and
// carries the error.
ReadResult ReadLevelText(const std::string& text, const std::string& fileName) {
  ReadResult r;
  nlohmann::json json;
  if (!ParseLevelJson(text, fileName, json, r.error)) return r;
  try {
    r.level = ReadLevel(JsonNode(json, ""), fileName);
  } catch (const LevelFileError& e) {
    r.error = fileName + ": " + e.what();
  } catch (const std::exception& e) {
    // A check that threw on a case nobody foresaw: still the file's fault, still said.
    r.error = fileName + ": cannot be read: " + e.what();
  }
  return r;
}

ReadResult ReadLevelFile(const std::string& path) {
  std::string text;
  ReadResult r;
  if (!ReadTextFile(path, text, r.error)) return r;
  return ReadLevelText(text, BaseName(path));
}

// Either kind of slash ends a folder: "a/b\c.json" gives "c.json". A path without one comes back
// whole, and one that ends in a slash gives an empty name.
std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace levelfile
