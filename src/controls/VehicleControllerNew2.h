#pragma once
#include <vector>

#include "controls/DriveButtonController.h"

namespace bl {
class GameObject;
class Transform;
}  // namespace bl

// The single-bus drive-button controller: shows bus 1 when it is the chosen one and keeps the
// camera and the gameplay controller on it; the same eight drive-button handlers.
class VehicleControllerNew2 : public DriveButtonController {
 public:
  bl::GameObject* Truck1 = nullptr;
  int defaultVehicle = 0;
  // Only element 0 is used.
  std::vector<bl::Transform*> com;
  std::vector<bl::Transform*> FIX;
  std::vector<bl::Transform*> Top;
  std::vector<bl::GameObject*> truckS;

  void Start() override;
  void Update() override;
  void truck();
};
