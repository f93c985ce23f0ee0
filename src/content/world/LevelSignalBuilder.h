#pragma once

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
}

namespace world_build {

// Stop lines of junctions with traffic lights are trigger volumes on this layer, which the
// traffic's drivers stop at.
inline constexpr int kStopLineLayer = 9;

// The traffic lights of the level's junctions: a pole with a head of three lamps beside every
// approach, a painted stop line and its volume, the junction's JunctionSignals, and the "Red
// light!" warning over the driving view.
void BuildTrafficLights(const levelfile::LevelData& data, bl::GameObject* parent);

}  // namespace world_build
