#include "content/bus/LevelBuses.h"
#include "gameplay/BusKnocks.h"

#include <array>

#include "camera/CameraDefault.h"
#include "content/bus/BusModelCatalog.h"
#include "content/bus/BusModels.h"
#include "content/hud/DrivingHud.h"
#include "content/ui/LevelStopHudBuilder.h"
#include "content/ui/LevelUi.h"
#include "controls/VehicleControllerNew1.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/store/SettingsStore.h"

using bl::GameObject;

namespace bus {

namespace {

// An object of the scene being built (lookups by name see only the loaded scene).
GameObject* FindBuilt(const char* name) {
  bl::Scene* scene = bl::Scene::target();
  GameObject* found = nullptr;
  for (GameObject* root : scene ? scene->roots() : std::vector<GameObject*>{}) {
    bl::ForEachInHierarchy(*root, [&](GameObject& o) {
      if (!found && o.name() == name) found = &o;
      return !found;
    });
  }
  return found;
}

void SetUpCamera() {
  GameObject* camera = FindBuilt("Main Camera");
  if (!camera) return;
  if (!camera->GetComponent<bl::Camera>()) camera->AddComponent<bl::Camera>().farClipPlane = 560.0f;
  // Far enough behind a 15 m bus to see the road past it.
  if (auto* rig = camera->GetComponent<CameraDefault>()) {
    rig->smoothFollowSettings.distance = 15.0f;
    rig->smoothFollowSettings.height = 6.0f;
    // The orbit frames the whole of the longest bus, not its back half.
    rig->orbitSettings.distance = 22.0f;
  }
}

}  // namespace

bool BuildLevelBuses(level_ui::LevelUi& ui) {
  const int selected = bl::SettingsStore::GetInt(keys::SelectedBus, keys::SelectedBusDefault);
  GameObject* vehicles = GameObject::Create("Vehicles");
  std::array<BusModelObjects, BusModelData::kCount> buses;
  auto& chooser = GameObject::Create("VehicleController")->AddComponent<VehicleControllerNew1>();
  GameObject** trucks[] = {&chooser.Truck1, &chooser.Truck2, &chooser.Truck3, &chooser.Truck4};
  for (int n = 1; n <= BusModelData::kCount; ++n) {
    BusModelObjects& b = buses[static_cast<size_t>(n - 1)];
    b = BuildBusModel(n, vehicles);
    *trucks[n - 1] = b.equipped.bus;
    chooser.com.push_back(b.equipped.com);
    chooser.FIX.push_back(b.equipped.fix);
    chooser.Top.push_back(b.equipped.top);
    chooser.truckS.push_back(b.equipped.bus);
    // Only the chosen bus takes part from the start; the controller keeps it that way.
    b.equipped.bus->AddComponent<BusKnocks>();
    if (n != selected) b.equipped.bus->SetActive(false);
  }
  SetUpCamera();

  // The on-screen controls drive the bus that is shown (bus 1 when none is).
  const bool known = selected >= 1 && selected <= BusModelData::kCount;
  const hud::PlayerBus& driven = buses[static_cast<size_t>(known ? selected - 1 : 0)].equipped;
  hud::DrivingHud hud = hud::BuildDrivingHud(
      {ui.hud, ui.leftButton, ui.rightButton, ui.steering, ui.startEngin}, driven);
  if (!hud.wheel) return false;
  for (GameObject* c : hud.controls) ui.gameButtons.push_back(c);
  level_ui::BuildLevelStopHud(ui.hud);
  return true;
}

}  // namespace bus
