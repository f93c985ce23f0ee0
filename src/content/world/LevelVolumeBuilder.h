#pragma once
#include <utility>

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
struct Volume;
}  // namespace levelfile
namespace world_build {

struct LevelBuilderSceneRefs;

// What the bus drives through: counted checkpoint gates, respawn flags, the finish arch, and
// the fail and crash volumes with what marks them (a pond, road works); also the sound the
// checkpoints ring ("CollectionSound").
void BuildCheckpoints(const levelfile::LevelData& data, bl::GameObject* parent);
void BuildFinish(const levelfile::LevelData& data, bl::GameObject* parent);
// One crash volume with its camera, sound and debris; `boards` are what the crash knocks
// away (road works put their own barriers there).
bl::GameObject* BuildCrashVolume(const levelfile::LevelData& data, const levelfile::Volume& vol,
                                 const LevelBuilderSceneRefs& refs, bl::GameObject* parent,
                                 std::pair<bl::GameObject*, bl::GameObject*> boards = {});
void BuildHazards(const levelfile::LevelData& data, const LevelBuilderSceneRefs& refs,
                  bl::GameObject* parent);

}  // namespace world_build
