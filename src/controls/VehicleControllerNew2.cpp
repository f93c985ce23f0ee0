#include "controls/VehicleControllerNew2.h"

#include "controls/DriveButtonTargets.h"
#include "platform/core/GameObject.h"
#include "platform/store/SettingsKeys.h"
#include "platform/store/SettingsStore.h"

void VehicleControllerNew2::Start() {
  defaultVehicle = bl::SettingsStore::GetInt(bl::keys::SelectedBus, bl::keys::SelectedBusDefault);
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

void VehicleControllerNew2::Racedown() {
  drive_buttons::SetThrottle(1.0f);
}
void VehicleControllerNew2::Raceup() {
  drive_buttons::SetThrottle(0.0f);
}
void VehicleControllerNew2::Revrsedown() {
  drive_buttons::SetThrottle(-1.0f);
}
void VehicleControllerNew2::Revrseup() {
  drive_buttons::SetThrottle(0.0f);
}
void VehicleControllerNew2::lftdown() {
  drive_buttons::SetSteering(-1.0f);
}
void VehicleControllerNew2::lfteup() {
  drive_buttons::SetSteering(0.0f);
}
void VehicleControllerNew2::rgtdown() {
  drive_buttons::SetSteering(1.0f);
}
void VehicleControllerNew2::rgteup() {
  drive_buttons::SetSteering(0.0f);
}
