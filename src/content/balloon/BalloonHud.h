#pragma once

namespace bl {
class GameObject;
}
namespace level_ui {
struct LevelUi;
}
class FirstPersonFire;
class FirstPersonLook;

namespace balloon {

struct Player;

// What Balloon mode puts on the level UI in place of the driving controls.
struct Hud {
  bl::GameObject* lookPad = nullptr;     // "LookPad": drags over the open screen look around
  bl::GameObject* crosshair = nullptr;   // "Crosshair"
  bl::GameObject* fireButton = nullptr;  // "Fire"
  bl::GameObject* hint = nullptr;        // "handPNG"
  FirstPersonLook* look = nullptr;
  FirstPersonFire* trigger = nullptr;
};

// Takes the driving controls out of the level UI, adds the look pad, the crosshair, the fire
// button and the hint, and makes them the controls shown during play.
Hud BuildBalloonHud(level_ui::LevelUi& ui, const Player& player);

}  // namespace balloon
