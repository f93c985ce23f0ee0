#pragma once

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
}

namespace world_build {

// The streets of a level as meshes: asphalt, lane markings, kerbs and pavements, plain squares
// at junctions and a lay-by at each bus stop; one mesh a piece of street; under a street that
// leaves the ground, its banks and the road's collider.
void BuildStreets(const levelfile::LevelData& data, bl::GameObject* parent);

}  // namespace world_build
