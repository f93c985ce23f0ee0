#pragma once

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
}
struct LevelBuilderSceneRefs;

namespace world_build {

// What the bus drives through: counted checkpoint gates, respawn flags, the finish arch, and
// the fail and crash volumes with what marks them (a pond, road works); also the sound the
// checkpoints ring ("CollectionSound").
void BuildCheckpoints(const levelfile::LevelData& data, bl::GameObject* parent);
void BuildFinish(const levelfile::LevelData& data, bl::GameObject* parent);
void BuildHazards(const levelfile::LevelData& data, const LevelBuilderSceneRefs& refs,
                  bl::GameObject* parent);

}  // namespace world_build
