#pragma once

namespace bl {
class GameObject;
}
namespace level {
struct LevelData;
struct Prop;
}  // namespace level

// The houses, shops and street furniture of a level: boxes with window bands and shop fronts,
// trees, lamps, benches, bins, signs, cones and barriers. Buildings and trunks are solid.
void BuildBuildings(const level::LevelData& data, bl::GameObject* parent);
void BuildProps(const level::LevelData& data, bl::GameObject* parent);
// One prop; its root stands at the prop's spot.
bl::GameObject* BuildProp(const level::Prop& prop, bl::GameObject* parent);
