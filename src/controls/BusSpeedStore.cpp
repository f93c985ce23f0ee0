#include "controls/BusSpeedStore.h"

#include "controls/VehicleStandardInput.h"
#include "gameplay/SettingsKeys.h"
#include "platform/store/SettingsStore.h"
#include "platform/vehicle/BusVehicle.h"
#include "platform/vehicle/WheeledVehicle.h"

BusSpeedStore::~BusSpeedStore() {
  bl::PhysicsSystem::Get().RemoveListener(*this);
}

void BusSpeedStore::OnEnable() {
  bl::PhysicsSystem::Get().AddListener(*this);
}

void BusSpeedStore::OnDisable() {
  bl::PhysicsSystem::Get().RemoveListener(*this);
}

void BusSpeedStore::PostPhysicsStep(float) {
  // A vehicle switched off or without its body has not stepped: the last speed stands.
  // The bridge may be driving another vehicle than its own bus (the hitched truck).
  const auto* input = GetComponent<VehicleStandardInput>();
  const bl::WheeledVehicle* vehicle = input && input->target
                                          ? static_cast<const bl::WheeledVehicle*>(input->target)
                                          : GetComponent<bl::WheeledVehicle>();
  if (!vehicle || !vehicle->isActiveAndEnabled() || !vehicle->body()) return;
  bl::SettingsStore::SetFloat(keys::BusSpeed, vehicle->forwardSpeed());
}
