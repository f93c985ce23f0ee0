/*
 * Hides its one body at start, then each frame shows it and follows list element 0, provided the
 * choice read at start was bus 1.
 */
#include "controls/VehicleControllerNew2.h"

#include "controls/DriveButtonTargets.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/store/SettingsStore.h"

void VehicleControllerNew2::Start() {
  defaultVehicle = bl::SettingsStore::GetInt(keys::SelectedBus, keys::SelectedBusDefault);
  truck();
}

void VehicleControllerNew2::truck() {
  if (Truck1) Truck1->SetActive(false);
}

void VehicleControllerNew2::Update() {
  if (defaultVehicle != 1) return;
  if (Truck1) Truck1->SetActive(true);
  drive_buttons::FollowBus(0, com, FIX, Top, truckS);
}
