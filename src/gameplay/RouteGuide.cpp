/*
 * Looks up the next bay, the bus and the level controller twice a second, and turns the arrow and
 * rewrites the distance on every frame the board is shown. Refresh() only fills the pointers;
 * Update() decides from them, the player's setting and the state of the level whether the board
 * shows.
 */
#include "gameplay/RouteGuide.h"

#include <cmath>
#include <string>

#include "controls/VehicleStandardInput.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/PauseMenuScript.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/FinalPositionScript.h"
#include "world/ParkingPositionScript.h"

namespace {
constexpr float kRefreshSeconds = 0.5f;
}  // namespace

bool RouteGuide::On() {
  return bl::SettingsStore::GetInt(keys::RouteGuide, keys::RouteGuideDefault) != 0;
}

bool RouteGuide::Toggle() {
  const bool on = !On();
  bl::SettingsStore::SetInt(keys::RouteGuide, on ? 1 : 0);
  return on;
}

void RouteGuide::Refresh() {
  target_ = nullptr;
  // As long as a ParkingPositionScript is found, the final stop is not considered. If that one is
  // already parked there is no target, and the board stays hidden until a later lookup no longer
  // finds it.
  if (auto* first = bl::GameObject::FindObjectOfType<ParkingPositionScript>()) {
    if (!first->parked()) target_ = &first->transform();
  } else if (auto* last = bl::GameObject::FindObjectOfType<FinalPositionScript>()) {
    if (!last->parked()) target_ = &last->transform();
  }
  auto* bridge = bl::GameObject::FindObjectOfType<VehicleStandardInput>();
  bus_ = bridge ? &bridge->transform() : nullptr;
  level_ = bl::GameObject::FindObjectOfType<GameplayScript>();
}

void RouteGuide::Update() {
  if (bl::Input::GetKeyDown(bl::Key::G)) Toggle();
  // The countdown starts at 0, so the first update does a lookup before the pointers are used. It
  // runs in real time, so a stopped clock does not hold it up.
  refreshIn_ -= bl::Time::unscaledDeltaTime();
  if (refreshIn_ <= 0.0f) {
    Refresh();
    refreshIn_ = kRefreshSeconds;
  }
  const bool driving = GameplayScript::isGameStarted && !PauseMenuScript::isGamePaused && level_ &&
                       !level_->endUnderway();
  const bool show = On() && driving && target_ && bus_;
  if (board && board->activeSelf() != show) board->SetActive(show);
  if (!show) return;
  const glm::vec3 to = target_->position() - bus_->position();
  // Height plays no part in the angle or the distance. With the bus facing (0, 0, 1) and the stop
  // 10 m along +x, atan2(10, 0) gives 90 degrees and the arrow is set to -90.
  const glm::vec3 f = bus_->forward();
  // Right of the bus is a turn clockwise on screen.
  const float right = std::atan2(f.z * to.x - f.x * to.z, f.x * to.x + f.z * to.z);
  // A UI turn is counter-clockwise: the arrow points straight at the stop.
  if (arrow) arrow->transform().setLocalEulerAngles({0.0f, 0.0f, -glm::degrees(right)});
  if (distance) {
    // The cast drops the fraction, so 12.9 m reads as "STOP 12 m".
    const int metres = static_cast<int>(std::sqrt(to.x * to.x + to.z * to.z));
    distance->text = "STOP " + std::to_string(metres) + " m";
  }
}
