#pragma once
#include <vector>

#include "controls/DriveButtonController.h"

namespace bl {
class GameObject;
class Transform;
}  // namespace bl

// Brings the bus chosen in the showroom (one of four) into the level and keeps the camera and
// the gameplay controller pointed at it; offers the press and release handlers of the drive
// buttons for the button-driven vehicle physics.
class VehicleControllerNew1 : public DriveButtonController {
 public:
  bl::GameObject* Truck1 = nullptr;
  bl::GameObject* Truck2 = nullptr;
  bl::GameObject* Truck3 = nullptr;
  bl::GameObject* Truck4 = nullptr;
  int defaultVehicle = 0;
  // Element N-1 belongs to bus N.
  std::vector<bl::Transform*> com;      // the camera's follow point
  std::vector<bl::Transform*> FIX;      // the fixed camera mount
  std::vector<bl::Transform*> Top;      // the top-view mount
  std::vector<bl::GameObject*> truckS;  // the gameplay controller's bus

  void Start() override;
  void Update() override;
  void truck();
};
