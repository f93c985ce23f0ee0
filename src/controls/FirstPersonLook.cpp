#include "controls/FirstPersonLook.h"

#include <algorithm>

#include "gameplay/GameplayScript.h"
#include "gameplay/PauseMenuScript.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

void FirstPersonLook::Start() {
  // Wherever the level put the player is where the view starts.
  if (body) yaw_ = body->eulerAngles().y;
  Apply();
}

bool FirstPersonLook::Playing() {
  return GameplayScript::isGameStarted && !GameplayScript::isGameComplete &&
         !PauseMenuScript::isGamePaused && bl::Time::timeScale > 0.0f;
}

void FirstPersonLook::Update() {
  if (!Playing()) return;
  const float dt = bl::Time::unscaledDeltaTime();
  const float x = bl::Input::GetAxis("Horizontal");
  const float y = bl::Input::GetAxis("Vertical");
  if (x != 0.0f || y != 0.0f) Turn(x * turnSpeed * dt, y * turnSpeed * dt);
}

void FirstPersonLook::OnDrag(const bl::ui::PointerEventData& e) {
  if (!Playing()) return;
  // The view follows the finger: dragging right turns right, dragging up looks up.
  Turn(e.delta.x * dragDegrees, e.delta.y * dragDegrees);
}

void FirstPersonLook::Turn(float yawDegrees, float pitchDegrees) {
  yaw_ += yawDegrees;
  if (yaw_ >= 360.0f) yaw_ -= 360.0f;
  if (yaw_ < 0.0f) yaw_ += 360.0f;
  pitch_ = std::clamp(pitch_ + pitchDegrees, lowestPitch, highestPitch);
  Apply();
}

void FirstPersonLook::Apply() {
  if (body) body->setRotation(bl::EulerToQuat({0.0f, yaw_, 0.0f}));
  // A positive rotation about x tips +z down, so looking up is a negative angle.
  if (head) head->setLocalRotation(bl::EulerToQuat({-pitch_, 0.0f, 0.0f}));
}
