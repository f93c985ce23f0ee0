#pragma once

class VehicleStandardInput;

namespace autopilot {

// The buttons a player presses around driving a bus route: OK on the objective, the key when
// the engine needs one, and the door once the bus is locked in a bay. Each is pressed only
// after it has been on screen a moment, as a player reads before pressing.
class RouteTaps {
 public:
  void Objective();
  void EngineAndDoor(VehicleStandardInput& bridge);

 private:
  float okShown_ = 0.0f;
  float engineShown_ = 0.0f;
  float doorShown_ = 0.0f;
};

}  // namespace autopilot
