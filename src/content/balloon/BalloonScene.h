#pragma once

namespace bl {
class Scene;
}

namespace balloon {

inline constexpr char kSceneName[] = "BalloonMode 2";

// Registers the Balloon mode scene and the templates its shots make.
void RegisterBalloonScene();

// Builds the scene: the square with its houses, the gameplay controller, the level UI with
// the first-person controls, the player and the ten levels.
bool BuildBalloonScene(bl::Scene& scene);

}  // namespace balloon
