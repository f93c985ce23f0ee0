#pragma once

namespace bl {
class GameObject;
}
namespace level {
struct LevelData;
}
struct LevelBuilderSceneRefs;

// What the bus drives through: counted checkpoint gates, respawn flags, the finish arch, and
// the fail and crash volumes with what marks them (a pond, road works); also the sound the
// checkpoints ring ("CollectionSound").
void BuildCheckpoints(const level::LevelData& data, bl::GameObject* parent);
void BuildFinish(const level::LevelData& data, bl::GameObject* parent);
void BuildHazards(const level::LevelData& data, const LevelBuilderSceneRefs& refs,
                  bl::GameObject* parent);
