#include "content/scenes/GameContent.h"

#include "content/art/SpriteFactory.h"
#include "content/autopilot/Autopilot.h"
#include "content/balloon/BalloonScene.h"
#include "content/destruction/DestructionScene.h"
#include "content/freemode/FreeModeScene.h"
#include "content/menus/LevelPictures.h"
#include "content/menus/MenuScenes.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/TestTrackScene.h"
#include "content/showroom/CarouselScenes.h"
#include "content/showroom/ShowroomScene.h"
#include "gameplay/GraphicsQuality.h"
#include "gameplay/SettingsKeys.h"

namespace scenes {

// Every scene the game can load, by its name.
bl::app::GameContent MakeGameContent() {
  bl::app::GameContent c;
  // The main menu, under its tap-to-continue cover.
  c.firstScene = "MainMenu";
  c.registerAll = [] {
    GraphicsQuality::Apply();  // the player's stored graphics setting
    art::SpriteFactory::RegisterAll();
    RegisterCareerScenes();                   // "Level1".."Level10"
    destruction::RegisterDestructionScene();  // "DestructionLevels"
    menus::RegisterMainMenu();                // "MainMenu"
    menus::RegisterLevelSelection();          // "LevelSelection"
    menus::RegisterEnvironmentSelection();    // "Evnironment Selection", "Environment Selection"
    menus::RegisterLevelList();               // "LevelList"
    menus::RegisterGallery();                 // "Gallery"
    menus::RegisterLevelPhotoScene();         // "LevelPhoto"
    RegisterTestTrackScene();                 // "TestTrack"
    showroom::RegisterBusSelection();         // "BusSelection"
    balloon::RegisterBalloonScene();          // "BalloonMode 2"
    freemode::RegisterFreeMode();             // "FreeMode"
    showroom::RegisterCarouselScenes();       // "Garage", "Mainmenu", "CarPark", "Levelmenu"
  };
  c.settingsKeys = keys::Table();
  c.autopilot = autopilot::CareerAutopilot;
  return c;
}

}  // namespace scenes
