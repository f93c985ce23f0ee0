#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class BusVehicle;
class GameObject;
class Transform;
}  // namespace bl

class VehicleStandardInput;

// Sits on the real truck and hands the player's controls and the screen between the bus and
// the truck: the bus's input bridge drives whichever of the two is driven, the other stands on
// its handbrake. The truck takes over when it is first shown; the truck view is shown exactly
// while the truck is driven, and the map view keeps the driven vehicle in its middle.
class TruckHandOver : public bl::Behaviour {
 public:
  bl::BusVehicle* truck = nullptr;      // the tractor unit, its trailer coupled to it
  bl::GameObject* truckView = nullptr;  // "mycamera"
  bl::Transform* mapView = nullptr;     // "mapcamera", looking down
  // The map view's height above the driven vehicle.
  float mapHeight = 60.0f;

  void OnEnable() override;
  void LateUpdate() override;

  // The camera button: the other vehicle is driven from now on.
  void SwitchVehicle();
  bool truckDriven() const { return truckDriven_; }
  // The bus's own vehicle physics (known once the truck has taken over).
  bl::BusVehicle* bus() const { return bus_; }

 private:
  void Drive(bool truckOn);

  VehicleStandardInput* input_ = nullptr;
  bl::BusVehicle* bus_ = nullptr;
  bool truckDriven_ = false;
};
