/*
 * Sets up free driving in place of a level, then decides each frame which of two camera scripts is
 * in charge. Awake builds the map or leaves for the main menu, Start reads the chosen bus and
 * clears the run flags, and Update follows the rig's mode.
 */
#include "gameplay/FreeModeScript.h"
#include "gameplay/RouteProgress.h"

#include "camera/CameraDefault.h"
#include "camera/SmoothFollow.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

namespace {

constexpr const char* kMapTemplate = "FreeMode";

}  // namespace

// Replaces the base Awake without calling it, so the stored mode and level are neither read nor
// changed.
void FreeModeScript::Awake() {
  bl::Time::timeScale = 1.0f;
  RouteProgress::Begin(0);
  // The drive buttons' schemes are those of Career mode.
  curentMode = 1;
  levelNo = 0;
  if (!bl::Templates::Instantiate(kMapTemplate)) {
    bl::LogError("free driving: the map \"" + std::string(kMapTemplate) +
                 "\" could not be built; back to the main menu");
    bl::SceneManager::LoadScene("MainMenu");
  }
}

void FreeModeScript::Start() {
  currentBus = bl::SettingsStore::GetInt(keys::SelectedBus, keys::SelectedBusDefault);
  isGameStarted = false;
  isGameComplete = false;
  HideGameButtons();
}

// The base Update is not called, so no countdown runs here and time cannot fail the drive.
void FreeModeScript::Update() {
  if (!rig || !chase) return;
  // The rig's own key still leaves the chase view while the rig stands aside.
  if (!rig->enabled() && bl::Input::GetKeyDown(rig->changeCameraKey))
    rig->mode = CameraDefault::Mode::MouseOrbit;
  const bool following = rig->mode == CameraDefault::Mode::SmoothFollow;
  if (chase->enabled() != following) chase->setEnabled(following);
  if (rig->enabled() == following) rig->setEnabled(!following);
}
