#pragma once

namespace bl {
class Scene;
}

namespace scenes {

// Registers the Career mode scenes "Level1".."Level10" and the placeholder level templates
// "Level1".."Level10" (a straight road with a finish), and a placeholder "MainMenu" when no
// main menu is registered yet.
void RegisterLevelScenes();

// Builds the shared level scene as scene "Level" + sceneLevel; false when it cannot be built.
bool BuildLevelScene(int sceneLevel, bl::Scene& scene);

// The countdown of Career level n, in seconds.
float CareerLevelSeconds(int n);

}  // namespace scenes
