#pragma once
#include <vector>

namespace bl {
class GameObject;
class Transform;
}  // namespace bl

// What the drive-button controllers reach in the scene: the button-driven vehicle physics,
// the camera rig and the gameplay controller, each looked up at the moment of use. A missing
// one is a fault of the scene data: reported once, and the call does nothing.
namespace drive_buttons {

void SetThrottle(float value);
void SetSteering(float value);

// Points the camera rig and the gameplay controller at bus `index` (0 for bus 1) of the
// controller's arrays; does nothing when an array is too short for it.
void FollowBus(int index, const std::vector<bl::Transform*>& com,
               const std::vector<bl::Transform*>& fix, const std::vector<bl::Transform*>& top,
               const std::vector<bl::GameObject*>& truckS);

}  // namespace drive_buttons
