/*
 * Poses the camera once a frame according to the current mode. The public calls set the mode,
 * angles or mounts, and LateUpdate turns that into a pose: it takes the key, restarts the chase
 * state if the mode changed, then runs the step of that mode. The fixed and top steps copy a mount
 * outright, while chase and orbit ease on from the camera's own transform, which so carries state
 * between frames. The steps write through m_transform, so OnEnable has to come first.
 */
#include "camera/CameraDefault.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// The angle wrapped into 0..360 the way the engine's repeat does it.
float Repeat360(float v) {
  // For example -90 has floor(-0.25) = -1 and becomes 270. The clamp catches rounding at the ends.
  return std::clamp(v - std::floor(v / 360.0f) * 360.0f, 0.0f, 360.0f);
}

}  // namespace

void CameraDefault::Start() {
  isGameComplete = false;
}

// Takes the orbit angles from the present pose, so that the orbit starts from where the camera
// already looks.
void CameraDefault::OnEnable() {
  m_transform = &transform();
  InitializeMouseOrbit();
  ResetSmoothFollow();
}

void CameraDefault::Update() {
  if (isGameComplete && target) {
    // A yaw about the follow point's own vertical, as its local Euler y growing.
    const float step = kVictoryTurnRate * bl::Time::deltaTime();
    target->setLocalRotation(bl::AngleAxis(step, glm::vec3(0, 1, 0)) * target->localRotation());
  }
}

void CameraDefault::LateUpdate() {
  // The key switches between chase and orbit only; the on-screen cycle in CameraButtonClicked goes
  // through all four modes.
  if (bl::Input::GetKeyDown(changeCameraKey)) {
    switch (mode) {
      case Mode::MouseOrbit:
      case Mode::Fixed:
      case Mode::Top:  // the key's cycle leaves the top view for the chase camera
        mode = Mode::SmoothFollow;
        break;
      case Mode::SmoothFollow:
        mode = Mode::MouseOrbit;
        break;
    }
  }
  // Catches mode changes from any source, as the setters do not touch the chase state. Without the
  // reset, the way covered while another mode was on would count as one frame's speed.
  if (mode != m_prevMode) {
    ResetSmoothFollow();
    m_prevMode = mode;
  }
  switch (mode) {
    case Mode::Fixed:
      DoFixedCamera();
      break;
    case Mode::SmoothFollow:
      DoSmoothFollow();
      break;
    case Mode::MouseOrbit:
      DoMouseOrbit();
      break;
    case Mode::Top:
      DotopCamera();
      break;
  }
}

void CameraDefault::CameraButtonClicked() {
  switch (mode) {
    case Mode::SmoothFollow:
      mode = Mode::Fixed;
      break;
    case Mode::Fixed:
      mode = Mode::MouseOrbit;
      break;
    case Mode::MouseOrbit:
      mode = Mode::Top;
      break;
    case Mode::Top:
      mode = Mode::SmoothFollow;
      break;
  }
}

void CameraDefault::SmoothCamera() {
  mode = Mode::SmoothFollow;
}

void CameraDefault::FixedCamera() {
  if (targetFixedPosition) {
    const glm::vec3 p = targetFixedPosition->localPosition();
    targetFixedPosition->setLocalPosition(glm::vec3(p.x, 2.19f, p.z + 1.0f));
    // glm takes w first, so this is the identity rotation: the mount faces as its parent does.
    targetFixedPosition->setLocalRotation(glm::quat(1, 0, 0, 0));
  }
  mode = Mode::Fixed;
}

void CameraDefault::TopCamera() {
  mode = Mode::Top;
  if (targetFixedPosition && toptarget) {
    targetFixedPosition->setLocalPosition(toptarget->localPosition());
    targetFixedPosition->setLocalRotation(toptarget->localRotation());
  }
}

// Takes over from whatever mode was on. The speed is a step in degrees per call and is not scaled
// by frame time.
void CameraDefault::CameraLeftMove(float speed) {
  mode = Mode::MouseOrbit;
  m_orbitX -= speed;
}

void CameraDefault::CameraRightMove(float speed) {
  mode = Mode::MouseOrbit;
  m_orbitX += speed;
}

void CameraDefault::ResetCamera() {
  ResetSmoothFollow();
}

// With followVelocity off the chase heading is the follow point's own yaw, so the turn made in
// Update carries the chase camera round with it.
void CameraDefault::GameCompleted() {
  smoothFollowSettings.followVelocity = false;
  isGameComplete = true;
}

// The names cross over: m_orbitX holds the yaw, which is Euler y, and m_orbitY the pitch, which is
// Euler x.
void CameraDefault::InitializeMouseOrbit() {
  m_orbitDistance = orbitSettings.distance;
  const glm::vec3 e = transform().eulerAngles();
  m_orbitX = e.y;
  m_orbitY = e.x;
}

void CameraDefault::ResetSmoothFollow() {
  m_followed = target;
  if (!target) return;
  m_smoothLastPos = target->position();
  // A start velocity along the target's forward gives the smoothing a direction before the bus has
  // moved.
  m_smoothVelocity = target->forward() * 2.0f;
  m_smoothTargetAngle = target->eulerAngles().y;
}

void CameraDefault::CopyPose(const bl::Transform& from) {
  m_transform->setPosition(from.position());
  m_transform->setRotation(from.rotation());
}

void CameraDefault::DoFixedCamera() {
  if (bl::Transform* mount = targetFixedPosition ? targetFixedPosition : target) CopyPose(*mount);
}

void CameraDefault::DotopCamera() {
  if (bl::Transform* mount = toptarget ? toptarget : target) CopyPose(*mount);
}

void CameraDefault::DoSmoothFollow() {
  if (!target) return;
  // A follow point given after the rig woke (the bus is chosen at scene start) would read its
  // distance from the old one as speed.
  if (target != m_followed) ResetSmoothFollow();
  const CameraSmoothFollowSettings& s = smoothFollowSettings;
  const float dt = bl::Time::deltaTime();
  const glm::vec3 p = target->position();

  // A frame that takes no time (the clock stopped) tells nothing about the speed; the
  // position is still taken so that a teleport meanwhile does not read as a burst later.
  if (dt > 0.0f) {
    // Height is left out, so slopes and bumps do not affect the heading.
    const glm::vec3 v((p.x - m_smoothLastPos.x) / dt, 0.0f, (p.z - m_smoothLastPos.z) / dt);
    // At 1 unit per second or less the last heading stays, so jitter at a standstill does not
    // swing the camera.
    if (glm::length(v) > 1.0f) {
      // Closes a share of the gap: damping 5 at a dt of 0.02 gives a tenth. Clamping the share to
      // 1 keeps a long frame from overshooting.
      m_smoothVelocity += (v - m_smoothVelocity) * Clamp01(s.velocityDamping * dt);
      m_smoothTargetAngle = std::atan2(m_smoothVelocity.x, m_smoothVelocity.z) * kRadToDeg;
    }
  }
  m_smoothLastPos = p;
  if (!s.followVelocity) m_smoothTargetAngle = target->eulerAngles().y;

  const float a = m_transform->eulerAngles().y;
  const float h = m_transform->position().y;
  const float wantedHeight = p.y + s.height;

  float d = Repeat360(m_smoothTargetAngle - a);
  // Takes the short way round: from 350 to 10 the difference is 20, and from 10 to 350 it is 340,
  // which becomes -20.
  if (d > 180.0f) d -= 360.0f;
  const float yaw = glm::radians(a + d * Clamp01(s.rotationDamping * dt));

  // Yaw 0 looks along +z, so subtracting the direction puts the camera behind. Only angle and
  // height are eased; the horizontal distance is exact in every frame.
  glm::vec3 pos = p - glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * s.distance;
  pos.y = h + (wantedHeight - h) * Clamp01(s.heightDamping * dt);
  m_transform->setPosition(pos);
  // Must follow setPosition, since the aim depends on where the camera now stands.
  m_transform->LookAt(p + glm::vec3(0.0f, s.height * s.viewHeightRatio, 0.0f));
}

void CameraDefault::DoMouseOrbit() {
  if (!target) return;
  // A reference on purpose: scrolling changes the stored distance setting, which m_orbitDistance
  // then eases towards.
  CameraOrbitSettings& o = orbitSettings;
  const float dt = bl::Time::deltaTime();

  m_orbitX += bl::Input::GetAxis("Mouse X") * o.horizontalSpeed;
  m_orbitY -= bl::Input::GetAxis("Mouse Y") * o.verticalSpeed;
  o.distance -= bl::Input::GetAxis("Mouse ScrollWheel") * o.distanceSpeed;

  // The stored pitch itself is clamped, so a drag past the limit does not build up and turning
  // back works at once.
  m_orbitY = std::clamp(m_orbitY, o.minVerticalAngle, o.maxVerticalAngle);
  o.distance = std::clamp(o.distance, o.minDistance, o.maxDistance);
  m_orbitDistance += (o.distance - m_orbitDistance) * Clamp01(o.distanceDamping * dt);

  const glm::quat wanted = bl::EulerToQuat(glm::vec3(m_orbitY, m_orbitX, 0.0f));
  const glm::quat rot =
      glm::normalize(glm::slerp(m_transform->rotation(), wanted, Clamp01(dt * o.orbitDamping)));
  m_transform->setRotation(rot);
  // Uses the eased rotation, not the wanted one, so the target keeps its place in the picture
  // during the turn. The offset is in camera axes: 1 to the left, 3 up and the orbit distance
  // back.
  m_transform->setPosition(target->position() + rot * glm::vec3(-1.0f, 3.0f, -m_orbitDistance));
}
