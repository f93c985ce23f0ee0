#pragma once

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
}

namespace freemode {

// The environments of "Evnironment Selection": 1 day, 2 night.
enum class Environment { Day = 1, Night = 2 };
// The chosen environment; any number the game does not have reads as day.
Environment ChosenEnvironment();

// Lights the built map for the environment: the sun, the sky of every camera, the fog and,
// at night, glowing lamp heads with pools of light under them and the bus's headlights on.
void ApplyEnvironment(Environment e, const levelfile::LevelData& data, bl::GameObject* world);

}  // namespace freemode
