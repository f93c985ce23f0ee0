/*
 * Adds the player's bus and its driving controls to a level scene under construction, as a part
 * registered by name. The bus is built first because the vehicle chooser and the HUD both take
 * pointers from it. Camera and light are added only where the scene has none, and the HUD's
 * widgets finally join the level's own button list.
 */
#include "content/hud/DrivingHudLevelPart.h"

#include "camera/CameraDefault.h"
#include "content/hud/DrivingHud.h"
#include "content/hud/DrivingHudBus.h"
#include "content/scenes/LevelSceneParts.h"
#include "controls/VehicleControllerNew1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

using bl::GameObject;

namespace hud {

namespace {

constexpr float kChaseDistance = 14.0f;
constexpr float kChaseHeight = 6.0f;

// An object of the scene being built, by name (lookups by name see only loaded scenes).
GameObject* FindBuilt(const char* name) {
  bl::Scene* scene = bl::Scene::target();
  if (!scene) return nullptr;
  GameObject* found = nullptr;
  for (GameObject* root : scene->roots()) {
    // The callback returns false once a match is found, which ends the walk; with duplicate names
    // the first one met wins.
    bl::ForEachInHierarchy(*root, [&](GameObject& o) {
      if (!found && o.name() == name) found = &o;
      return !found;
    });
    if (found) break;
  }
  return found;
}

bool SceneHasLight() {
  bl::Scene* scene = bl::Scene::target();
  bool lit = false;
  // The true argument includes inactive objects, so a light that is switched off also prevents a
  // second sun.
  for (GameObject* root : scene->roots())
    if (root->GetComponentInChildren<bl::Light>(true)) lit = true;
  return lit;
}

bool BuildDrivingControls(scenes::LevelSceneContext& context) {
  PlayerBus bus = BuildPlayerBus(glm::vec3(0.0f), 0.0f);

  // One bus model for now stands in for every bus of the showroom.
  auto& chooser = GameObject::Create("VehicleController")->AddComponent<VehicleControllerNew1>();
  chooser.Truck1 = chooser.Truck2 = chooser.Truck3 = chooser.Truck4 = bus.bus;
  // The four lists run parallel to Truck1 to Truck4, so each index must be filled in all of them.
  for (int i = 0; i < 4; ++i) {
    chooser.com.push_back(bus.com);
    chooser.FIX.push_back(bus.fix);
    chooser.Top.push_back(bus.top);
    chooser.truckS.push_back(bus.bus);
  }

  // The rig's camera also draws the scene.
  if (GameObject* camera = FindBuilt("Main Camera"))
    if (!camera->GetComponent<bl::Camera>())
      camera->AddComponent<bl::Camera>().farClipPlane = 1200.0f;
  if (!SceneHasLight()) {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<bl::Light>();
  }

  level_ui::LevelUi& ui = context.ui;
  DrivingHud hud =
      BuildDrivingHud({ui.hud, ui.leftButton, ui.rightButton, ui.steering, ui.startEngin}, bus);
  // The wheel is null only when the level UI had no HUD object.
  if (!hud.wheel) return false;
  for (GameObject* c : hud.controls) ui.gameButtons.push_back(c);
  return true;
}

}  // namespace

void RegisterDrivingHudLevelPart() {
  scenes::AddLevelScenePart("DrivingControls", BuildDrivingControls);
}

}  // namespace hud
