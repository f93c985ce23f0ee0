/*
 * Reads the chosen bus number once at start and hides all four bodies, then each frame activates
 * the chosen one and passes its index on for following.
 */
#include "controls/VehicleControllerNew1.h"

#include "controls/DriveButtonTargets.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/store/SettingsStore.h"

namespace {

void Hide(bl::GameObject* o) {
  if (o) o->SetActive(false);
}

}  // namespace

void VehicleControllerNew1::Start() {
  defaultVehicle = bl::SettingsStore::GetInt(keys::SelectedBus, keys::SelectedBusDefault);
  truck();
}

void VehicleControllerNew1::truck() {
  Hide(Truck1);
  Hide(Truck2);
  Hide(Truck3);
  Hide(Truck4);
}

void VehicleControllerNew1::Update() {
  bl::GameObject* bodies[] = {Truck1, Truck2, Truck3, Truck4};
  const int n = defaultVehicle;
  // Other numbers leave all bodies hidden; bus 3 uses index 2.
  if (n < 1 || n > 4) return;
  if (bl::GameObject* body = bodies[n - 1]) body->SetActive(true);
  drive_buttons::FollowBus(n - 1, com, FIX, Top, truckS);
}
