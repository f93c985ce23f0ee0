#include "content/scenes/GameContent.h"

#include "content/autopilot/Autopilot.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/MainMenuPlaceholder.h"
#include "content/scenes/TestTrackScene.h"
#include "gameplay/SettingsKeys.h"

namespace scenes {

// Every scene the game can load, by its name.
bl::app::GameContent MakeGameContent() {
  bl::app::GameContent c;
  // Straight into the first Career level until the front end exists.
  c.firstScene = "Level1";
  c.registerAll = [] {
    RegisterCareerScenes();         // "Level1".."Level10"
    RegisterMainMenuPlaceholder();  // "MainMenu"
    RegisterTestTrackScene();       // "TestTrack"
  };
  c.settingsKeys = keys::Table();
  c.autopilot = autopilot::CareerAutopilot;
  return c;
}

}  // namespace scenes
