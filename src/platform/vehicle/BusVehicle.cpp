/*
 * Stores the vehicle's current forward speed in the settings from AfterStep.
 */
#include "platform/vehicle/BusVehicle.h"

#include "platform/store/SettingsKeys.h"
#include "platform/store/SettingsStore.h"

namespace bl {

void BusVehicle::AfterStep() {
  SettingsStore::SetFloat(keys::BusSpeed, forwardSpeed());
}

}  // namespace bl
