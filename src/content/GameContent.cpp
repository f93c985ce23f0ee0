#include "content/GameContent.h"

#include "content/Autopilot.h"
#include "content/DrivingHudLevelPart.h"
#include "content/LevelCareerBuilder.h"
#include "content/LevelScene.h"
#include "content/LevelSceneTemplate.h"
#include "content/MainMenuPlaceholder.h"
#include "content/TestTrackScene.h"

bl::app::GameContent MakeGameContent() {
  bl::app::GameContent c;
  // Straight into the first Career level until the front end exists.
  c.firstScene = "Level1";
  c.registerAll = [] {
    RegisterLevelTemplates();
    RegisterLevelScenes();
    RegisterDrivingHudLevelPart();
    // The Career levels from their files, with the four buses, over the placeholders.
    RegisterCareerLevels();
    RegisterMainMenuPlaceholder();
    RegisterTestTrackScene();
  };
  c.autopilot = CareerAutopilot;
  return c;
}
