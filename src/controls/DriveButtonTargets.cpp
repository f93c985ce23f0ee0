/*
 * Passes button input to the scene's button-driven vehicle and switches the camera rig and
 * gameplay controller to a chosen bus. Objects are searched for on each call, so no pointer is
 * kept across scene changes.
 */
#include "controls/DriveButtonTargets.h"

#include <string>

#include "camera/CameraDefault.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/vehicle/ButtonVehicle.h"

using bl::GameObject;

namespace drive_buttons {
namespace {

bl::ButtonVehicle* Vehicle() {
  auto* v = GameObject::FindObjectOfType<bl::ButtonVehicle>();
  if (!v) bl::LogErrorOnce("Drive buttons: the scene has no button-driven vehicle");
  return v;
}

// Expects an index of 0 or more and checks only the upper end. The message counts buses from one,
// so index 2 is reported as bus 3.
template <class T>
bool Has(const std::vector<T*>& items, int index, const char* field) {
  if (index < static_cast<int>(items.size())) return true;
  bl::LogErrorOnce(std::string("Drive buttons: '") + field + "' has no entry for bus " +
                   std::to_string(index + 1));
  return false;
}

}  // namespace

void SetThrottle(float value) {
  if (auto* v = Vehicle()) v->SetThrottle(value);
}

void SetSteering(float value) {
  if (auto* v = Vehicle()) v->SetSteering(value);
}

void FollowBus(int index, const std::vector<bl::Transform*>& com,
               const std::vector<bl::Transform*>& fix, const std::vector<bl::Transform*>& top,
               const std::vector<GameObject*>& truckS) {
  // All four arrays are checked before anything is written, so a short one leaves both the rig and
  // the controller on their previous bus.
  if (!Has(com, index, "com") || !Has(fix, index, "FIX") || !Has(top, index, "Top") ||
      !Has(truckS, index, "truckS"))
    return;
  // Looked up every frame: other parts switch the rig off and on, and scenes change.
  if (auto* rig = GameObject::FindObjectOfType<CameraDefault>()) {
    rig->target = com[index];
    rig->targetFixedPosition = fix[index];
    rig->toptarget = top[index];
  }
  if (auto* controller = GameObject::FindObjectOfType<GameplayScript>())
    controller->truck = truckS[index];
}

}  // namespace drive_buttons
