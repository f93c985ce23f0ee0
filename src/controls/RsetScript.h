#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// Puts a stuck or crashed bus back at the last respawn checkpoint: teleports it, holds it
// frozen with the camera rig off for half a second, then lets it go. Sits on the bus's root.
class RsetScript : public bl::Behaviour {
 public:
  // Pose of the last respawn checkpoint of this level. An all-zero rotation means none has
  // been passed yet; the bus then goes back to where it started the level.
  static glm::vec3 chkPointP;
  static glm::quat chkPointR;
  bl::GameObject* Busses = nullptr;  // shown again when the reset ends
  // A continue-after-video wants the bus back at the checkpoint.
  static bool video;
  // The reset button is held.
  static bool rset;

  void Start() override;
  void Update() override;
  void isk();

  // Whether a respawn checkpoint of the current level has stored its pose.
  static bool HasCheckpoint();
  // How long a reset holds the bus still.
  static constexpr float kFreezeSeconds = 0.5f;

  glm::vec3 startPosition() const { return startPosition_; }
  glm::quat startRotation() const { return startRotation_; }

 private:
  void ResetSequence();
  static void SetCameraRigEnabled(bool on);
  static void SetBusKinematic(bool on);

  glm::vec3 startPosition_{0.0f};
  glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
