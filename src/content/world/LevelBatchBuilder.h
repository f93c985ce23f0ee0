#pragma once
#include <string>
#include <vector>

namespace bl {
class GameObject;
}

namespace world_build {

// Static batching: the opaque shapes of the level that never move or hide (houses, street
// furniture, the streets) are merged into one mesh per square of ground, so a frame draws a
// few dozen meshes instead of a thousand small ones. The shapes keep their colliders; only
// their renderers are switched off. Returns how many renderers were merged.
int BatchStaticShapes(const std::vector<bl::GameObject*>& groups, float cellSize);

}  // namespace world_build
