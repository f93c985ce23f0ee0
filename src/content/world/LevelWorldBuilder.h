#pragma once
#include <string>

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
}

namespace world_build {

// Builds a level's world from its file into the loaded level scene: ground, streets,
// buildings, props, checkpoints, stops, the finish, fail and crash volumes and the traffic;
// puts the buses at the start and gives the gameplay controller the level's countdown.
bl::GameObject* BuildLevelWorld(const levelfile::LevelData& data, const std::string& rootName);

}  // namespace world_build
