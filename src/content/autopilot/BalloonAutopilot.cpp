/*
 * Aims and fires at the object tagged Enemy by overriding the two look axes and tapping the fire
 * button. Each frame Update deals with an open dialog first, then asks Target for a point, turns
 * the view towards it and fires once the aim, the line of fire and the time since the last shot
 * all allow. An active launcher switches both aiming and firing to shells; otherwise the gun's
 * muzzle is used. The axis overrides outlast a frame, so Release has to clear them whenever play
 * stops.
 */
#include "content/autopilot/BalloonAutopilot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/autopilot/Autopilot.h"
#include "controls/FirstPersonLook.h"
#include "gameplay/GameMode.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/PauseMenuScript.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "platform/ui/UiAutomation.h"
#include "world/Firescript.h"
#include "world/raycastFirring.h"

namespace autopilot {

namespace {

// A player glances at a dialog before pressing it.
constexpr float kReadDelay = 0.8f;
// Aimed closely enough to pull the trigger, in degrees.
constexpr float kOnTarget = 0.6f;
// The launcher's shells weigh 1 kg and get their push for one 0.02 s physics step.
constexpr float kShellMass = 1.0f;
constexpr float kPushSeconds = 0.02f;

// Brings a difference of headings to the short way round: from -170 to 170 is 340, which becomes
// -20.
float Wrap180(float a) {
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

// The hit itself must carry the tag, so cover standing in front of him counts as a miss.
bool StrikesEnemy(const glm::vec3& from, const glm::vec3& dir) {
  bl::RaycastHit hit;
  return bl::Physics::Raycast(from, dir, hit) && hit.collider &&
         hit.collider->gameObject().CompareTag("Enemy");
}

bool Launching(const Firescript* launcher) {
  return launcher && launcher->gameObject().activeInHierarchy();
}

}  // namespace

// The flag limits this to overrides set here, so repeated calls do nothing and leave the axes
// alone.
void BalloonAutopilot::Release() {
  if (!steering_) return;
  bl::Input::ClearAxisOverride("Horizontal");
  bl::Input::ClearAxisOverride("Vertical");
  steering_ = false;
}

void BalloonAutopilot::OnDisable() {
  Release();
}

// With no enemy or no gun, origin and aim are left as they were; Update passes both as zero and
// reads the missing distance as nothing to aim at. A false result can still carry a point to
// follow.
bool BalloonAutopilot::Target(glm::vec3& origin, glm::vec3& aim) const {
  bl::GameObject* enemy = bl::GameObject::FindWithTag("Enemy");
  if (!enemy) return false;
  const bl::Transform& e = enemy->transform();
  auto* launcher = bl::GameObject::FindObjectOfType<Firescript>();
  if (Launching(launcher)) {
    origin = launcher->transform().position();
    const glm::vec3 to = e.position() - origin;
    // Push times time over mass gives the launch speed: 1500 for 0.02 s on 1 kg makes 30 m/s. A
    // target 30 m off is then 1 s away, and under gravity of 9.81 the aim goes 4.9 m above him.
    // The floor of 1 m/s below avoids a division by zero.
    const float speed = launcher->launchvelocity * kPushSeconds / kShellMass;
    const float flight = glm::length(to) / std::max(speed, 1.0f);
    // Aim above him by what the shell drops on its way.
    aim = e.position() - 0.5f * bl::Physics::gravity() * flight * flight;
    return true;
  }
  auto* gun = bl::GameObject::FindObjectOfType<raycastFirring>();
  if (!gun || !gun->Bullet) return false;
  origin = gun->Bullet->transform().position();
  // The first part of him in plain view: chest, head, belly, legs, then his sides.
  static constexpr std::array<glm::vec3, 8> kParts = {{{0.0f, 0.35f, 0.0f},
                                                       {0.0f, 0.62f, 0.0f},
                                                       {0.0f, 0.05f, 0.0f},
                                                       {0.0f, -0.35f, 0.0f},
                                                       {0.25f, 0.3f, 0.0f},
                                                       {-0.25f, 0.3f, 0.0f},
                                                       {0.12f, -0.6f, 0.0f},
                                                       {-0.12f, -0.6f, 0.0f}}};
  for (const glm::vec3& part : kParts) {
    // The parts are in his own space, so they follow him as he moves and turns.
    const glm::vec3 p = e.TransformPoint(part);
    if (StrikesEnemy(origin, p - origin)) {
      aim = p;
      return true;
    }
  }
  // Out of sight: keep him in the crosshair and wait.
  aim = e.TransformPoint(kParts[0]);
  return false;
}

void BalloonAutopilot::Update() {
  sinceShot_ += bl::Time::deltaTime();
  bl::GameObject* dialog = bl::GameObject::Find("ObjectiveDialog");
  if (dialog) {
    // Counted in unscaled time, so the wait also ends while game time stands still. The tap does
    // not reset it: OK is tapped each frame until the dialog is gone.
    okShown_ += bl::Time::unscaledDeltaTime();
    if (okShown_ >= kReadDelay)
      if (bl::GameObject* ok = bl::GameObject::FindPath("ObjectiveDialog/OkButtonClicked"))
        bl::ui::UiAutomation::Tap(*ok);
    return;
  }
  okShown_ = 0.0f;
  auto* controller = bl::GameObject::FindObjectOfType<GameplayScript>();
  auto* look = bl::GameObject::FindObjectOfType<FirstPersonLook>();
  // Also guarantees that look is not null for the steering below.
  const bool playing = controller && look && GameplayScript::isGameStarted &&
                       !GameplayScript::isGameComplete && !controller->endUnderway() &&
                       !PauseMenuScript::isGamePaused;
  glm::vec3 origin(0.0f), aim(0.0f);
  const bool clear = playing && Target(origin, aim);
  // A near-zero direction cannot be normalised, so the view is let go instead.
  if (!playing || glm::length(aim - origin) < 1e-3f) {
    Release();
    return;
  }
  const glm::vec3 dir = glm::normalize(aim - origin);
  // Yaw is 0 along +z and 90 along +x, and pitch is positive upwards; look's angles must follow
  // the same convention for the differences to make sense. The clamp guards asin against rounding
  // just past 1.
  const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
  const float pitch = glm::degrees(std::asin(std::clamp(dir.y, -1.0f, 1.0f)));
  const float dYaw = Wrap180(yaw - look->yaw());
  const float dPitch = pitch - look->pitch();
  // As far as the stick would turn the view this frame, and no further.
  const float reach = std::max(look->turnSpeed * bl::Time::unscaledDeltaTime(), 1e-3f);
  // The stick value is the share of this frame's turn that is needed. At 90 degrees a second and
  // 0.02 s the reach is 1.8 degrees, so an error of 0.9 gives 0.5 and an error of 30 gives full
  // stick. This keeps the view from swinging past him.
  bl::Input::SetAxisOverride("Horizontal", std::clamp(dYaw / reach, -1.0f, 1.0f));
  bl::Input::SetAxisOverride("Vertical", std::clamp(dPitch / reach, -1.0f, 1.0f));
  steering_ = true;

  auto* launcher = bl::GameObject::FindObjectOfType<Firescript>();
  const bool launching = Launching(launcher);
  // At 30 m, 0.6 degrees is about 0.3 m.
  const bool aimed = std::abs(dYaw) < kOnTarget && std::abs(dPitch) < kOnTarget;
  if (!clear || !aimed || sinceShot_ < (launching ? kShellGap : kShotGap)) return;
  if (!launching) {
    // Only when the muzzle itself would put the shot on him.
    auto* gun = bl::GameObject::FindObjectOfType<raycastFirring>();
    // The gun and its Bullet exist here, because without the launcher Target returns true only
    // after finding both.
    const bl::Transform& muzzle = gun->Bullet->transform();
    if (!StrikesEnemy(muzzle.position(), muzzle.up())) return;
  }
  if (bl::GameObject* fire = bl::GameObject::Find("Fire"))
    if (bl::ui::UiAutomation::Tap(*fire)) {
      // Only a successful tap starts the wait again, so a failed one is retried on the next frame.
      sinceShot_ = 0.0f;
      ++shots_;
    }
}

void AddBalloonAutopilotIfWanted() {
  if (Autopilot::wanted) bl::GameObject::Create("Autopilot")->AddComponent<BalloonAutopilot>();
}

// False means the level is not a Balloon one and the caller has to handle the switch. In a Balloon
// level the answer is true even if there was nothing to change.
bool SwitchBalloonAutopilot(bool on) {
  auto* controller = bl::GameObject::FindObjectOfType<GameplayScript>();
  if (!controller || !IsMode(controller->curentMode, GameMode::Balloon)) return false;
  BalloonAutopilot* existing = bl::GameObject::FindObjectOfType<BalloonAutopilot>();
  if (!on) {
    if (existing) {
      existing->Release();
      bl::Destroy(&existing->gameObject());
    }
    return true;
  }
  if (!existing) bl::GameObject::Create("Autopilot")->AddComponent<BalloonAutopilot>();
  return true;
}

}  // namespace autopilot
