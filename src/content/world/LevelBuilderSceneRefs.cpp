/*
 * Gathers the level's scene objects by path, together with the stored bus choice. A failed lookup
 * leaves its pointer null or adds nothing to its list.
 */
#include "content/world/LevelBuilderSceneRefs.h"

#include <string>

#include "content/bus/BusModelCatalog.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"

namespace world_build {

LevelBuilderSceneRefs LevelBuilderSceneRefs::Find() {
  using bl::GameObject;
  LevelBuilderSceneRefs r;
  r.mainCamera = GameObject::FindPath("Main Camera");
  // Trucks count from 1 but their door objects from 0, so Truck3 holds busanim:2. Missing ones are
  // skipped, so a list index matches the bus number only while none is absent before it.
  for (int n = 1; n <= bus::BusModelData::kCount; ++n) {
    const std::string truck = "Truck" + std::to_string(n);
    if (GameObject* bus = GameObject::FindPath("Vehicles/" + truck)) r.buses.push_back(bus);
    if (GameObject* doors = GameObject::FindPath(truck + "/busanim:" + std::to_string(n - 1)))
      r.busanim.push_back(doors);
  }
  if (GameObject* image = GameObject::FindPath("parkingImage"))
    r.parkingImage = image->GetComponent<bl::ui::Image>();
  r.openGateButton = GameObject::FindPath("OpenGateButton");
  r.cha = GameObject::FindPath("cha");
  r.selectedBus = bl::SettingsStore::GetInt(keys::SelectedBus, keys::SelectedBusDefault);
  // A stored choice out of range takes Truck1's engine, while selectedBus keeps the stored value.
  const int shown =
      r.selectedBus >= 1 && r.selectedBus <= bus::BusModelData::kCount ? r.selectedBus : 1;
  r.engineSound = GameObject::FindPath("Truck" + std::to_string(shown) + "/StartEngineSound");
  return r;
}

}  // namespace world_build
