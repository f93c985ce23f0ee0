/*
 * Turns the JSON text of one Destruction mode level into a checked DestructionLevel or an error
 * message. ReadDestructionFile loads the text and hands it to ReadDestructionText, which parses it
 * and passes the root node to ReadLevel. A bad field ends ReadLevel with a thrown LevelFileError,
 * which ReadDestructionText catches and stores behind the file name. The caller supplies the
 * target count, and the public car checks rest on it.
 */
#include "content/levelfile/DestructionFile.h"

#include <array>
#include <cstdio>
#include <utility>

#include "content/levelfile/LevelFileJson.h"
#include "content/levelfile/LevelFileReader.h"

namespace levelfile {

namespace {

constexpr int kFormat = 1;
// Target cars follow one another every 3 to 3.5 s: a public car released later than this
// after one would come after the next.
constexpr float kLongestDelay = 3.0f;
constexpr float kFurthestAhead = 80.0f;

// The spellings a file may use for its place. ReadPlace searches this table and also builds its
// error text from it, so a new entry shows up in both; the size 10 has to grow with it.
constexpr std::array<std::pair<const char*, DestructionPlace>, 10> kPlaces = {{
    {"townStreet", DestructionPlace::TownStreet},
    {"countryRoad", DestructionPlace::CountryRoad},
    {"bridge", DestructionPlace::Bridge},
    {"tunnelMouth", DestructionPlace::TunnelMouth},
    {"harbour", DestructionPlace::Harbour},
    {"industrial", DestructionPlace::Industrial},
    {"desert", DestructionPlace::Desert},
    {"snowPass", DestructionPlace::SnowPass},
    {"oldTown", DestructionPlace::OldTown},
    {"motorway", DestructionPlace::Motorway},
}};

DestructionPlace ReadPlace(const JsonNode& n) {
  const std::string s = n.String();
  for (const auto& [name, place] : kPlaces)
    if (s == name) return place;
  std::string known;
  for (const auto& [name, place] : kPlaces) known += std::string(known.empty() ? "" : ", ") + name;
  // No value is returned after this call, so Fail has to leave by throwing.
  n.Fail("unknown place \"" + s + "\" (expected one of " + known + ")");
}

DestructionLevel ReadLevel(const JsonNode& root, int targets) {
  root.ExpectObject(
      {"format", "name", "place", "speed", "lanes", "seconds", "targets", "publicCars"});
  const JsonNode format = root.Get("format");
  if (format.Integer() != kFormat)
    format.Fail("this game reads format " + std::to_string(kFormat) + ", not " +
                std::to_string(format.Integer()));
  DestructionLevel l;
  l.name = root.Get("name").String();
  if (l.name.empty()) root.Get("name").Fail("empty");
  l.place = ReadPlace(root.Get("place"));
  l.speed = root.Get("speed").NumberIn(5.0f, 25.0f);
  // Read before the targets and public cars, because their lane numbers run from 0 to lanes - 1: a
  // one-lane road accepts lane 0 only.
  l.lanes = root.Get("lanes").IntegerIn(1, 2);
  l.seconds = root.Get("seconds").NumberIn(10.0f, 600.0f);

  // Once the count matches, targetLanes gets exactly `targets` entries, which keeps the
  // afterTarget index further down in range.
  const JsonNode cars = root.Get("targets");
  cars.ExpectArray();
  if (static_cast<int>(cars.Size()) != targets)
    cars.Fail("this level catches " + std::to_string(targets) + " target car" +
              (targets == 1 ? "" : "s") + ", the file has " + std::to_string(cars.Size()));
  for (size_t i = 0; i < cars.Size(); ++i) {
    const JsonNode car = cars.At(i);
    car.ExpectObject({"lane"});
    l.targetLanes.push_back(car.Get("lane").IntegerIn(0, l.lanes - 1));
  }

  if (auto traffic = root.Find("publicCars")) {
    traffic->ExpectArray();
    for (size_t i = 0; i < traffic->Size(); ++i) {
      const JsonNode car = traffic->At(i);
      car.ExpectObject({"afterTarget", "delay", "ahead", "lane"});
      DestructionPublicCar p;
      p.afterTarget = car.Get("afterTarget").IntegerIn(0, targets - 1);
      p.delay = car.Get("delay").NumberIn(0.0f, kLongestDelay);
      // Left out, ahead stays 0 and the lane rule below applies: on two lanes, a car following a
      // target in lane 0 must take lane 1.
      if (auto ahead = car.Find("ahead")) p.ahead = ahead->NumberIn(0.0f, kFurthestAhead);
      p.lane = car.Get("lane").IntegerIn(0, l.lanes - 1);
      // In the target's own lane it would queue behind the caught car and reach the hurdle
      // beside the next target: no player could let it through and catch that one.
      if (l.lanes == 2 && p.ahead == 0.0f &&
          p.lane == l.targetLanes[static_cast<size_t>(p.afterTarget)])
        car.Get("lane").Fail("a public car following target " + std::to_string(p.afterTarget) +
                             " on a two-lane road must take the other lane");
      l.publicCars.push_back(p);
    }
  }
  return l;
}

}  // namespace

std::string DestructionFileName(int level) {
  // An int prints as at most 11 characters, so the name needs up to 12 + 11 + 5 and the closing
  // zero, 29 of the 32 bytes.
  char name[32];
  std::snprintf(name, sizeof name, "destruction-%02d.json", level);
  return name;
}

DestructionReadResult ReadDestructionText(const std::string& text, const std::string& fileName,
                                          int targets) {
  DestructionReadResult r;
  nlohmann::json json;
  if (!ParseLevelJson(text, fileName, json, r.error)) return r;
  try {
    // level is set only after ReadLevel returns, so a failed read leaves it empty and the result
    // tests false.
    r.level = ReadLevel(JsonNode(json, ""), targets);
  } catch (const LevelFileError& e) {
    r.error = fileName + ": " + e.what();
  }
  return r;
}

DestructionReadResult ReadDestructionFile(const std::string& path, int targets) {
  DestructionReadResult r;
  std::string text;
  if (!ReadTextFile(path, text, r.error)) return r;
  return ReadDestructionText(text, BaseName(path), targets);
}

}  // namespace levelfile
