#pragma once
#include <string>
#include <vector>

namespace bl {
class GameObject;
namespace ui {
class Text;
}
}  // namespace bl

class GameCompleteScript;
class GameFailScript;
class ObjectiveDialogScript;
class PauseMenuScript;

namespace level_ui {

// What a level scene's UI is made of, as the level-UI builder made it. Later pieces of the
// level (driving controls, camera buttons) add their widgets under `hud` and append the
// controls shown during play to `gameButtons`, after the first five.
struct LevelUi {
  bl::GameObject* canvas = nullptr;
  bl::GameObject* hud = nullptr;

  bl::ui::Text* timeText = nullptr;
  bl::ui::Text* countText = nullptr;
  bl::ui::Text* levelText = nullptr;
  bl::ui::Text* objective = nullptr;

  bl::GameObject* objectiveDialog = nullptr;
  bl::GameObject* pauseDialog = nullptr;
  bl::GameObject* gameCompleteDialog = nullptr;
  bl::GameObject* gameFailDialog = nullptr;
  bl::GameObject* failImg = nullptr;
  bl::GameObject* completeImg = nullptr;
  bl::GameObject* plzwait = nullptr;
  bl::GameObject* blackImage = nullptr;

  bl::GameObject* buttonclick = nullptr;
  bl::GameObject* levelFailSound = nullptr;
  bl::GameObject* levelCompleteSound = nullptr;

  // The steering controls the pause menu switches, the start-engine button, the pause button.
  bl::GameObject* leftButton = nullptr;
  bl::GameObject* rightButton = nullptr;
  bl::GameObject* steering = nullptr;
  bl::GameObject* startEngin = nullptr;
  bl::GameObject* pauseButton = nullptr;
  bl::GameObject* buttonschecked = nullptr;
  bl::GameObject* steeringchecked = nullptr;
  bl::GameObject* tiltchecked = nullptr;

  // In the controller's order: left, right, wheel, then the controls of every scheme.
  std::vector<bl::GameObject*> gameButtons;

  ObjectiveDialogScript* objectiveScript = nullptr;
  PauseMenuScript* pauseMenu = nullptr;
  GameCompleteScript* completeScript = nullptr;
  GameFailScript* failScript = nullptr;
};

struct LevelUiOptions {
  // Shown on the countdown until the level starts.
  float levelTime = 0.0f;
  std::string objectiveText;
  // The scene text of the level label; empty leaves the level board hidden.
  std::string levelCaption;
  // Destruction mode shows the count of caught target cars.
  bool showTargetCount = false;
};

}  // namespace level_ui
