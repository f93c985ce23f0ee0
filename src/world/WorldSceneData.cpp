/*
 * Helpers that change scene objects through references that may be empty. Each list helper reports
 * a bad entry and goes on to the next, and every report goes through ReportSceneFault, which logs
 * a message once.
 */
#include "world/WorldSceneData.h"

#include <string>

#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Animator.h"

namespace world {

// The whole text identifies a fault: owner "RouteStopScript" with an unset Boarding gives
// "RouteStopScript: 'Boarding' is not set in the scene".
void ReportSceneFault(std::string_view owner, std::string_view problem) {
  std::string message(owner);
  message += ": ";
  message += problem;
  bl::LogErrorOnce(message);
}

void SetShown(bl::GameObject* object, bool on, std::string_view owner, std::string_view field) {
  if (!object) {
    std::string problem = "'";
    problem += field;
    problem += "' is not set in the scene";
    ReportSceneFault(owner, problem);
    return;
  }
  object->SetActive(on);
}

void SetAnimatorBool(const std::vector<bl::GameObject*>& objects, std::string_view parameter,
                     bool value, std::string_view owner) {
  for (bl::GameObject* o : objects) {
    // An empty entry and an object without an animator end in the same report.
    bl::Animator* a = o ? o->GetComponent<bl::Animator>() : nullptr;
    if (!a) {
      ReportSceneFault(owner, "a door animation has no animator");
      continue;
    }
    a->SetBool(parameter, value);
  }
}

void SetBusesKinematic(const std::vector<bl::GameObject*>& buses, bool on, std::string_view owner) {
  for (bl::GameObject* bus : buses) {
    bl::Rigidbody* body = bus ? bus->GetComponent<bl::Rigidbody>() : nullptr;
    if (!body) {
      ReportSceneFault(owner, "a bus in 'Buses' has no rigid body");
      continue;
    }
    body->setIsKinematic(on);
  }
}

bl::GameObject* FinalStopForSelectedBus(bl::GameObject* const (&finals)[5]) {
  const int bus = bl::SettingsStore::GetInt(keys::SelectedBus, keys::SelectedBusDefault);
  // The setting counts from 1 and the array from 0, so bus 3 takes finals[2]. A stored number
  // outside 1 to 5 gives null, with no report.
  if (bus < 1 || bus > 5) return nullptr;
  return finals[bus - 1];
}

}  // namespace world
