#pragma once

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
}
struct LevelBuilderSceneRefs;

namespace world_build {

// The bus stops of a level: the intermediate bay with its three waiting passengers, and the
// final stop laid out once per bus model ("bus1FinalPosition".."bus5FinalPosition", hidden
// until the intermediate stop switches one on), each with its shelter, passengers, volumes
// and parking camera.
void BuildStops(const levelfile::LevelData& data, const LevelBuilderSceneRefs& refs,
                bl::GameObject* parent);

}  // namespace world_build
