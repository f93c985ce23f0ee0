/*
 * Turns the placement fields of a JSON object into a Spot, and reports a bad value at the field
 * that holds it. ReadSpot chooses between two routes: a street placement goes through StreetNamed
 * and DistanceOn to SpotOnStreet, while a world placement takes two or three coordinates directly.
 * Streets must have been laid out first, because their lengths, headings and grades are read here.
 */
#include "content/levelfile/LevelFileSpot.h"

#include <cmath>
#include <cstdio>

#include "content/levelfile/LevelFileItems.h"
#include "content/levelfile/LevelFileLimits.h"

namespace levelfile {

const Street& StreetNamed(const JsonNode& field, const LevelData& data) {
  const std::string name = field.String();
  const Street* s = data.FindStreet(name);
  // Fail must not return, since the next line dereferences s.
  if (!s) field.Fail("no street named \"" + name + "\"");
  return *s;
}

// Rejects instead of clamping, because Street::At would quietly clamp or wrap a distance past the
// end. Both ends are allowed: a 120 m street takes 0 and 120.
float DistanceOn(const JsonNode& field, const Street& street) {
  const float d = field.Number();
  if (d < 0.0f || d > street.length()) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%g is off street \"%s\", which is %.1f m long", d,
                  street.name.c_str(), street.length());
    field.Fail(buf);
  }
  return d;
}

glm::vec2 GroundPoint(const JsonNode& field) {
  if (!field.raw().is_array() || field.raw().size() != 2) field.Vec2();  // says what is wrong
  return {field.At(0).NumberIn(-limits::kWorld, limits::kWorld),
          field.At(1).NumberIn(-limits::kWorld, limits::kWorld)};
}

void CheckSpawn(const JsonNode& spawn, const LevelData& data) {
  const glm::vec3 p = data.spawn.position;
  // On a street the bus stands on the road, however high it runs.
  if (spawn.Has("position") && (p.y < 0.0f || p.y > limits::kSpawnHeight))
    spawn.Get("position").At(1).NumberIn(0.0f, limits::kSpawnHeight);
  std::string which;
  if (!OnRoad({p.x, p.z}, data, &which, 0.0f)) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "the bus would start off the road, at (%.1f, %.1f)",
                  static_cast<double>(p.x), static_cast<double>(p.z));
    spawn.Fail(buf);
  }
}

Spot SpotOnStreet(const Street& street, float at, float offset, float yaw) {
  Spot s;
  s.street = street.name;
  s.at = at;
  s.offset = offset;
  s.position = street.Point(at, offset);
  s.yaw = street.At(at).heading + yaw;
  // The grade is measured along the street, so the cosine keeps only the slope in the direction
  // faced: at grade 0.1, yaw 0 gives about 5.7 degrees, yaw 90 gives 0 and yaw 180 about -5.7.
  s.pitch = glm::degrees(std::atan(street.Grade(at) * std::cos(glm::radians(yaw))));
  return s;
}

Spot ReadSpot(const JsonNode& node, const LevelData& data, float defaultOffset) {
  const bool onStreet = node.Has("street");
  const bool inWorld = node.Has("position");
  // Equal flags mean both fields or neither; onStreet then tells which message fits.
  if (onStreet == inWorld)
    node.Fail(onStreet ? "give either \"street\" or \"position\", not both"
                       : "missing \"street\" (with \"at\") or \"position\"");
  const float yaw =
      node.Has("yaw") ? node.Get("yaw").NumberIn(-limits::kTurn, limits::kTurn) : 0.0f;
  if (onStreet) {
    const Street& street = StreetNamed(node.Get("street"), data);
    const float at = DistanceOn(node.Get("at"), street);
    const float offset = node.Has("offset")
                             ? node.Get("offset").NumberIn(-limits::kOffset, limits::kOffset)
                             : defaultOffset;
    return SpotOnStreet(street, at, offset, yaw);
  }
  // A world placement would otherwise ignore these two fields without a word.
  if (node.Has("at")) node.Get("at").Fail("\"at\" needs a \"street\"");
  if (node.Has("offset")) node.Get("offset").Fail("\"offset\" needs a \"street\"");
  const JsonNode pos = node.Get("position");
  Spot s;
  if (pos.raw().is_array() && pos.raw().size() == 3) {
    s.position = {pos.At(0).NumberIn(-limits::kWorld, limits::kWorld),
                  pos.At(1).NumberIn(limits::kHeightLow, limits::kHeightHigh),
                  pos.At(2).NumberIn(-limits::kWorld, limits::kWorld)};
  } else {
    const glm::vec2 p = GroundPoint(pos);
    // The second ground number is z: [10, 20] becomes (10, 0, 20).
    s.position = {p.x, 0.0f, p.y};
  }
  s.yaw = yaw;
  return s;
}

}  // namespace levelfile
