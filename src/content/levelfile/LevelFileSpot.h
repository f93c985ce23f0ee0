#pragma once
#include "content/levelfile/LevelFile.h"
#include "content/levelfile/LevelFileJson.h"

namespace levelfile {

// The fields that place something, read from an object that may hold others too:
//   on a street:  "street", "at" (metres along it), "offset" (metres right of its centre
//                 line; `defaultOffset` when left out), "yaw" (added to the street's heading)
//   in the world: "position" ([x, z] or [x, y, z]), "yaw"
// The caller has checked the object's field names.
Spot ReadSpot(const JsonNode& node, const LevelData& data, float defaultOffset = 0.0f);
// A spot on a street at a distance and offset, facing along it.
Spot SpotOnStreet(const Street& street, float at, float offset, float yaw = 0.0f);
// The street a field names, or a failure at that field.
const Street& StreetNamed(const JsonNode& field, const LevelData& data);
// A distance along a street, within its length.
float DistanceOn(const JsonNode& field, const Street& street);
// [x, z] within the world's bounds.
glm::vec2 GroundPoint(const JsonNode& field);
// The bus's starting place: on a road, standing on the ground.
void CheckSpawn(const JsonNode& spawn, const LevelData& data);

}  // namespace levelfile
