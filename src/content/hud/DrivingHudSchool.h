#pragma once

namespace bl {
class GameObject;
struct VehicleTuning;
}  // namespace bl

namespace hud {

// Gives the driving school's bus the player's controls: the input bridge (the input axes
// drive it as before), the bus equipment, the camera rig on the scene's camera, and the
// driving HUD on a canvas of its own in the stored control scheme.
void AddDrivingSchoolControls(bl::GameObject& bus, const bl::VehicleTuning& tuning,
                              bl::GameObject& camera);

}  // namespace hud
