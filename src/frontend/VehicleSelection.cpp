/*
 * Shows one child vehicle at a time, chosen by the index behind Index(). That index is static, so
 * it belongs to the class and not to one carousel object; a derived carousel can supply its own by
 * overriding Index() and SelectScene(). Start loads it from the store, the arrows change it, and
 * SelectButton writes it back.
 */
#include "frontend/VehicleSelection.h"

#include "gameplay/SettingsKeys.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

BL_STATIC_FIELD(int, VehicleSelection::index, 0)

void VehicleSelection::Start() {
  Index() = bl::SettingsStore::GetInt(keys::VehicleSelected, keys::VehicleSelectedDefault);
  VehicleList.clear();
  bl::Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) VehicleList.push_back(&t.GetChild(i)->gameObject());
  // All are hidden first, so whatever the scene had active, only the stored position can end up on
  // show.
  for (bl::GameObject* v : VehicleList) v->SetActive(false);
  ShowAt(Index(), true);
}

void VehicleSelection::ShowAt(int position, bool on) {
  // A position outside the list is ignored, so a stored index with no matching child shows no
  // vehicle.
  if (position >= 0 && position < static_cast<int>(VehicleList.size()))
    VehicleList[static_cast<size_t>(position)]->SetActive(on);
}

void VehicleSelection::Circle() {
  if (!target1) return;
  // Scaled by frame time: at speed 18, a frame of 0.02 seconds turns 0.36 degrees.
  transform().RotateAround(target1->transform().position(), glm::vec3(0.0f, 1.0f, 0.0f),
                           bl::Time::deltaTime() * static_cast<float>(speed));
}

void VehicleSelection::LeftButton() {
  int& i = Index();
  ShowAt(i, false);
  if (i > 0) {
    --i;
    ShowAt(i, true);
  } else if (i == 0) {
    Circle();
    ShowAt(0, true);
  }
}

void VehicleSelection::RightButton() {
  int& i = Index();
  ShowAt(i, false);
  // On the last vehicle the index stays, and the vehicle just hidden is shown again.
  if (i + 1 == static_cast<int>(VehicleList.size())) {
    ShowAt(i, true);
  } else {
    ++i;
    ShowAt(i, true);
  }
}

void VehicleSelection::SelectButton() {
  bl::SettingsStore::SetInt(keys::VehicleSelected, Index());
  bl::SceneManager::LoadScene(SelectScene());
}

void VehicleSelection::Update() {
  const int i = Index();
  // The limits are fixed for four vehicles; at any other index both windows keep their state.
  if (i >= 0 && i <= 3) {
    if (window1) window1->SetActive(i != 0);
    if (window2) window2->SetActive(i != 3);
  }
  if (target1) {
    const glm::vec3 at = target1->transform().position();
    // Standing on the target there is no way to face it.
    if (glm::length(at - transform().position()) > 1e-4f) transform().LookAt(at);
  }
  if (orbitY) Circle();
}
