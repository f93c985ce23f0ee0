#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/vehicle/VehicleTuning.h"

namespace bus {

// The four buses of the showroom ("SelectedBus" 1 to 4): their size, look and doors. A bus's
// own frame has its origin on the chassis floor line, 1.15 m above the road when the bus
// stands on its wheels; +x right, +z forward.
struct BusModelData {
  int number = 1;
  std::string name;
  float length = 12.0f;
  float mass = 12000.0f;
  int wheels = 4;  // 6: a tandem rear axle
  float frontAxle = 3.5f;
  float rearAxle = -2.5f;  // the middle of the pair on a tandem
  glm::vec4 body{1.0f};
  glm::vec4 stripe{1.0f};
  glm::vec4 roof{1.0f};
  // Middle of the door passengers use (on the right), and of the second door; z in the
  // bus's frame.
  float boardingDoorZ = 4.9f;
  float secondDoorZ = -1.0f;
  float doorWidth = 1.2f;

  static constexpr float kHalfWidth = 1.25f;
  static constexpr float kHeight = 3.2f;
  // How far the bus's origin stands above the road at rest.
  static constexpr float kRestHeight = 1.15f;
  // Below the origin to the underside of the body.
  static constexpr float kFloorDrop = 0.8f;
  static constexpr int kCount = 4;

  // The vehicle physics that fits this body.
  bl::VehicleTuning Tuning() const;
  // The boarding door on the road's plane: bus frame x and z.
  glm::vec2 BoardingDoor() const { return {kHalfWidth, boardingDoorZ}; }
};

// Model n (1..4); any other number gives model 1, whose layout also serves a fifth stop.
const BusModelData& BusModel(int number);

}  // namespace bus
