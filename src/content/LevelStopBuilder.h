#pragma once

namespace bl {
class GameObject;
}
namespace level {
struct LevelData;
}
struct LevelBuilderSceneRefs;

// The bus stops of a level: the intermediate bay with its three waiting passengers, and the
// final stop laid out once per bus model ("bus1FinalPosition".."bus5FinalPosition", hidden
// until the intermediate stop switches one on), each with its shelter, passengers, volumes
// and parking camera.
void BuildStops(const level::LevelData& data, const LevelBuilderSceneRefs& refs,
                bl::GameObject* parent);
