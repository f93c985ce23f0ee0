/*
 * Presses on-screen buttons once they have been visible for a while. Each button has its own
 * timer, which TapWhenReady advances by one frame's time per call, so the methods have to be
 * called every frame.
 */
#include "content/autopilot/RouteTaps.h"

#include <string>

#include "controls/VehicleStandardInput.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/UiAutomation.h"

namespace autopilot {

namespace {

constexpr float kReadDelay = 0.8f;

// Unscaled time: the dialogs show while the game is paused.
void TapWhenReady(const char* path, float& shownFor, float delay) {
  bl::GameObject* o = bl::GameObject::FindPath(path);
  if (!o || !o->activeInHierarchy()) {
    // A button that disappears loses its time and has to be shown for the full delay again.
    shownFor = 0.0f;
    return;
  }
  shownFor += bl::Time::unscaledDeltaTime();
  if (shownFor < delay) return;
  std::string why;
  if (!bl::ui::UiAutomation::Tap(*o, &why))
    bl::LogErrorOnce("autopilot: cannot tap " + std::string(path) + ": " + why);
  // Reset after a failed tap too, so the next try waits out the delay again.
  shownFor = 0.0f;
}

}  // namespace

void RouteTaps::Objective() {
  TapWhenReady("ObjectiveDialog/OkButtonClicked", okShown_, kReadDelay);
}

void RouteTaps::EngineAndDoor(VehicleStandardInput& bridge) {
  if (!VehicleStandardInput::isneutral) {
    bl::GameObject* key = bl::GameObject::FindPath("startEngin");
    if (key && key->activeInHierarchy())
      TapWhenReady("startEngin", engineShown_, kReadDelay * 0.5f);
    else
      bridge.startEngine();
  }
  TapWhenReady("OpenGateButton", doorShown_, kReadDelay);
}

}  // namespace autopilot
