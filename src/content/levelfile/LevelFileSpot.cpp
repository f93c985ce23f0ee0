#include "content/levelfile/LevelFileSpot.h"

#include <cstdio>

namespace levelfile {

const Street& StreetNamed(const JsonNode& field, const LevelData& data) {
  const std::string name = field.String();
  const Street* s = data.FindStreet(name);
  if (!s) field.Fail("no street named \"" + name + "\"");
  return *s;
}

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

Spot SpotOnStreet(const Street& street, float at, float offset, float yaw) {
  Spot s;
  s.street = street.name;
  s.at = at;
  s.offset = offset;
  s.position = street.Point(at, offset);
  s.yaw = street.At(at).heading + yaw;
  return s;
}

Spot ReadSpot(const JsonNode& node, const LevelData& data, float defaultOffset) {
  const bool onStreet = node.Has("street");
  const bool inWorld = node.Has("position");
  if (onStreet == inWorld)
    node.Fail(onStreet ? "give either \"street\" or \"position\", not both"
                       : "missing \"street\" (with \"at\") or \"position\"");
  const float yaw = node.NumberOr("yaw", 0.0f);
  if (onStreet) {
    const Street& street = StreetNamed(node.Get("street"), data);
    const float at = DistanceOn(node.Get("at"), street);
    return SpotOnStreet(street, at, node.NumberOr("offset", defaultOffset), yaw);
  }
  if (node.Has("at")) node.Get("at").Fail("\"at\" needs a \"street\"");
  if (node.Has("offset")) node.Get("offset").Fail("\"offset\" needs a \"street\"");
  const JsonNode pos = node.Get("position");
  Spot s;
  if (pos.raw().is_array() && pos.raw().size() == 3) {
    s.position = pos.Vec3();
  } else {
    const glm::vec2 p = pos.Vec2();
    s.position = {p.x, 0.0f, p.y};
  }
  s.yaw = yaw;
  return s;
}

}  // namespace levelfile
