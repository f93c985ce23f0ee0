#pragma once

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
struct Prop;
}  // namespace levelfile

namespace world_build {

// The houses, shops and street furniture of a level: boxes with window bands and shop fronts,
// trees, lamps, benches, bins, signs, cones and barriers. Buildings and trunks are solid.
void BuildBuildings(const levelfile::LevelData& data, bl::GameObject* parent);
void BuildProps(const levelfile::LevelData& data, bl::GameObject* parent);
// One prop; its root stands at the prop's spot.
bl::GameObject* BuildProp(const levelfile::Prop& prop, bl::GameObject* parent);

}  // namespace world_build
