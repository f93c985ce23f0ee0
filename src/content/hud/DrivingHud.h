#pragma once
#include <vector>

namespace bl {
class GameObject;
}

class BusComponentsScript;
class SironScript;
class SpeedMeter;
class SteeringWheel1;

namespace hud {

struct PlayerBus;

// Where the driving HUD goes. The level UI already makes the steering buttons, the wheel
// image and the start-engine button; what is left empty is made here.
struct DrivingHudSlots {
  bl::GameObject* hud = nullptr;  // parent of every widget; required
  bl::GameObject* leftButton = nullptr;
  bl::GameObject* rightButton = nullptr;
  bl::GameObject* steering = nullptr;
  bl::GameObject* startEngin = nullptr;
};

// The on-screen driving controls, wired to the bus's input bridge, the camera rig and the
// bus equipment.
struct DrivingHud {
  bl::GameObject* leftButton = nullptr;
  bl::GameObject* rightButton = nullptr;
  bl::GameObject* steering = nullptr;
  bl::GameObject* startEngin = nullptr;
  SteeringWheel1* wheel = nullptr;
  SpeedMeter* speedMeter = nullptr;
  BusComponentsScript* equipment = nullptr;
  SironScript* sirenSwitch = nullptr;
  bl::GameObject* leftLamp = nullptr;   // "Left-Ind"
  bl::GameObject* rightLamp = nullptr;  // "right-ind"
  // Every other control shown during play and hidden by dialogs, for the level's list.
  std::vector<bl::GameObject*> controls;
};

DrivingHud BuildDrivingHud(const DrivingHudSlots& slots, const PlayerBus& bus);

}  // namespace hud
