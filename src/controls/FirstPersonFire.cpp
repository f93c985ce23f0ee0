/*
 * Fires from the keyboard or controller through Update, or directly through Fire, which picks the
 * weapon.
 */
#include "controls/FirstPersonFire.h"

#include "gameplay/GameplayScript.h"
#include "gameplay/PauseMenuScript.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "world/Firescript.h"
#include "world/raycastFirring.h"

void FirstPersonFire::Update() {
  sinceKeyShot_ += bl::Time::deltaTime();
  const bool playing = GameplayScript::isGameStarted && !GameplayScript::isGameComplete &&
                       !PauseMenuScript::isGamePaused && bl::Time::timeScale > 0.0f;
  if (!playing) return;
  const bool pressed = bl::Input::GetKeyDown(bl::Key::Space);
  const bool held = bl::Input::GetAxisRaw("Jump") > 0.5f;
  // A fresh press fires at once, whatever the interval; holding repeats after keyRepeat, just
  // under three shots a second at 0.35. Either kind restarts the wait.
  if (pressed || (held && sinceKeyShot_ >= keyRepeat)) {
    sinceKeyShot_ = 0.0f;
    Fire();
  }
}

void FirstPersonFire::Fire() {
  ++shots_;
  if (launcher && launcher->gameObject().activeInHierarchy()) {
    launcher->Fire();
    return;
  }
  if (gun) gun->Fire();
}
