#pragma once

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
}
namespace world_build {

struct LevelBuilderSceneRefs;

// The props of a level that act (docs/levels.md, "Scripted props"): railway crossings with
// their train, gates and warning lamps, blinking lamp pairs, bells rung by the bus, windmills.
void BuildScripted(const levelfile::LevelData& data, const LevelBuilderSceneRefs& refs,
                   bl::GameObject* parent);

}  // namespace world_build
