#include "content/scenes/GameContent.h"

#include "content/autopilot/Autopilot.h"
#include "content/hud/DrivingHudLevelPart.h"
#include "content/scenes/LevelCareerBuilder.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/LevelSceneTemplate.h"
#include "content/scenes/MainMenuPlaceholder.h"
#include "content/scenes/TestTrackScene.h"

namespace scenes {

bl::app::GameContent MakeGameContent() {
  bl::app::GameContent c;
  // Straight into the first Career level until the front end exists.
  c.firstScene = "Level1";
  c.registerAll = [] {
    RegisterLevelTemplates();
    RegisterLevelScenes();
    hud::RegisterDrivingHudLevelPart();
    // The Career levels from their files, with the four buses, over the placeholders.
    RegisterCareerLevels();
    RegisterMainMenuPlaceholder();
    RegisterTestTrackScene();
  };
  c.autopilot = autopilot::CareerAutopilot;
  return c;
}

}  // namespace scenes
