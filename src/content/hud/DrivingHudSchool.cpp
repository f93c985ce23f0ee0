#include "content/hud/DrivingHudSchool.h"

#include "camera/CameraDefault.h"
#include "content/hud/DrivingHud.h"
#include "content/hud/DrivingHudBus.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "gameplay/DrivingSchoolPause.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/RectTransform.h"

using bl::GameObject;

namespace hud {

void AddDrivingSchoolControls(GameObject& bus, const bl::VehicleTuning& tuning,
                              GameObject& camera) {
  // The reset hides the bus's group while it holds the bus, and finds the bus by its tag.
  GameObject* vehicles = GameObject::Create("Vehicles");
  bus.transform().SetParent(&vehicles->transform());
  GameObject::Create("ResetTag", &bus)->setTag("Bus 1");
  PlayerBus equipped = EquipBus(bus, vehicles, tuning);

  // The camera leaves the bus for the rig, which follows the bus from outside.
  camera.transform().SetParent(nullptr);
  auto& rig = camera.AddComponent<CameraDefault>();
  rig.target = equipped.com;
  rig.targetFixedPosition = equipped.fix;
  rig.toptarget = equipped.top;
  rig.smoothFollowSettings.distance = 14.0f;
  rig.smoothFollowSettings.height = 6.0f;

  GameObject* canvas = level_ui::MakeCanvas("DrivingSchoolUI", 0);
  GameObject* hud = &level_ui::MakeStretched("HUD", canvas).gameObject();
  DrivingHud controls = BuildDrivingHud({hud}, equipped);
  if (!controls.wheel) return;
  // No level controller here to show the stored scheme's steering controls: shown once.
  const int scheme = bl::SettingsStore::GetInt(keys::Controls, keys::ControlsDefault);
  controls.leftButton->SetActive(scheme == 1);
  controls.rightButton->SetActive(scheme == 1);
  controls.steering->SetActive(scheme == 2);

  // A way out: the pause button, or the back key.
  auto& pause = canvas->AddComponent<DrivingSchoolPause>();
  pause.hud = hud;
  level_ui::MakeButton(
      "PauseButtonClicked", hud, level_ui::kTopRight, {-120.0f, -120.0f},
      {level_ui::kRoundButton, level_ui::kRoundButton}, level_ui::kControl, "",
      [p = &pause] { p->Pause(); }, "pause");
  GameObject* dialog = &level_ui::MakeStretched("PauseDialog", canvas).gameObject();
  level_ui::MakeBackdrop(dialog);
  GameObject* panel =
      level_ui::MakePanel("Panel", dialog, {1000.0f, 520.0f}, "PAUSED", level_ui::kNeutral);
  level_ui::MakeButton(
      "ResumeButtonClicked", panel, level_ui::kBottomCentre, {-230.0f, 130.0f}, {420.0f, 150.0f},
      level_ui::kGo, "RESUME", [p = &pause] { p->Resume(); }, "play");
  level_ui::MakeButton(
      "HomeButtonClicked", panel, level_ui::kBottomCentre, {230.0f, 130.0f}, {420.0f, 150.0f},
      level_ui::kLeave, "HOME", [p = &pause] { p->Home(); }, "home");
  dialog->SetActive(false);
  pause.dialog = dialog;
}

}  // namespace hud
