#pragma once
#include <glm/glm.hpp>

namespace bl {
class GameObject;
class Transform;
struct VehicleTuning;
}  // namespace bl

class VehicleStandardInput;

namespace hud {

// The player's bus as the driving controls need it: the Bullet bus with its input bridge and
// reset, the camera's follow point and mounts, the headlight beams and the siren.
struct PlayerBus {
  bl::GameObject* vehicles = nullptr;  // "Vehicles": hidden while a reset holds the bus
  bl::GameObject* bus = nullptr;       // the root, tagged "Bus 1"
  VehicleStandardInput* input = nullptr;
  bl::Transform* com = nullptr;         // follow point
  bl::Transform* fix = nullptr;         // fixed (driver's) camera mount
  bl::Transform* top = nullptr;         // top-view mount
  bl::GameObject* headlight = nullptr;  // "Headlight", off
  bl::GameObject* siren = nullptr;      // "siren", off
};

// Builds the bus under a new "Vehicles" object, standing on its wheels at `position` (ground
// height) facing `yaw` degrees.
PlayerBus BuildPlayerBus(glm::vec3 position, float yaw);

// Fits a bus that already has its vehicle physics with what the driving controls work on:
// the input bridge and its engine sound, the reset, the camera's follow point and mounts, the
// headlight beams and the siren. `vehicles` is the group the reset hides.
PlayerBus EquipBus(bl::GameObject& bus, bl::GameObject* vehicles, const bl::VehicleTuning& tuning);

}  // namespace hud
