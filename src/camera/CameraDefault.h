#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "camera/CameraOrbitSettings.h"
#include "camera/CameraSmoothFollowSettings.h"
#include "platform/core/Behaviour.h"
#include "platform/input/Key.h"

namespace bl {
class Transform;
}

// The main camera of a level: a chase camera behind the bus, a camera on a fixed mount, a
// free orbit turned by pointer drags and arrows, and a top view. Placed late in every frame,
// after the bus has moved.
class CameraDefault : public bl::Behaviour {
 public:
  enum class Mode : int32_t { Fixed = 0, SmoothFollow = 1, MouseOrbit = 2, Top = 3 };

  // Flat tuning as the scene editor shows it; the camera steps read the two records below.
  float horizontalSpeed = 5.0f;
  float verticalSpeed = 2.5f;
  float distanceSpeed = 10.0f;
  float minVerticalAngle = -20.0f;
  float maxVerticalAngle = 80.0f;
  float minDistance = 5.0f;
  float maxDistance = 50.0f;
  float orbitDamping = 4.0f;
  float distanceDamping = 4.0f;
  float distance = 10.0f;
  float height = 5.0f;
  float viewHeightRatio = 0.5f;
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;
  bool followVelocity = true;
  float velocityDamping = 5.0f;

  Mode mode = Mode::SmoothFollow;
  bl::Transform* target = nullptr;  // follow point; also stands in for a missing mount
  bl::Transform* toptarget = nullptr;
  bl::Transform* targetFixedPosition = nullptr;
  bl::Key changeCameraKey = bl::Key::C;
  CameraOrbitSettings orbitSettings;
  CameraSmoothFollowSettings smoothFollowSettings;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  void CameraButtonClicked();
  void SmoothCamera();
  void FixedCamera();
  void TopCamera();
  void CameraLeftMove(float speed);
  void CameraRightMove(float speed);
  void ResetCamera();
  void GameCompleted();

  // Read-outs for tools and tests.
  bool gameComplete() const { return isGameComplete; }
  glm::vec3 smoothVelocity() const { return m_smoothVelocity; }
  float smoothTargetAngle() const { return m_smoothTargetAngle; }
  float orbitYaw() const { return m_orbitX; }
  float orbitPitch() const { return m_orbitY; }
  float orbitDistance() const { return m_orbitDistance; }

  // The follow point turns this fast once the level is won.
  static constexpr float kVictoryTurnRate = 50.0f;  // degrees per second

 private:
  void InitializeMouseOrbit();
  void ResetSmoothFollow();
  void DoFixedCamera();
  void DoSmoothFollow();
  void DoMouseOrbit();
  void DotopCamera();
  void CopyPose(const bl::Transform& from);

  bl::Transform* m_transform = nullptr;
  Mode m_prevMode = Mode::SmoothFollow;
  bool isGameComplete = false;
  glm::vec3 m_smoothLastPos{0.0f};
  glm::vec3 m_smoothVelocity{0.0f};
  float m_smoothTargetAngle = 1.0f;
  float m_orbitX = 0.0f;
  float m_orbitY = 0.0f;
  float m_orbitDistance = 0.0f;
  // The follow point the chase state was taken from; a new one starts the state afresh.
  const bl::Transform* m_followed = nullptr;
};
