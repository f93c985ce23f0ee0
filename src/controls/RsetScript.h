#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
class MeshRenderer;
}  // namespace bl

// Puts a stuck or crashed bus back at the last respawn checkpoint: teleports it, holds it
// frozen and out of sight with the camera rig off for half a second, then lets it go. Sits on
// the bus's root. The bus stays in the scene all the while (only its look is switched off), so
// the controls still reach its input bridge and the bays it leaves see it go.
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
  // The reset button went down since the last frame: a tap shorter than a frame still resets.
  static bool rsetTapped;

  void Start() override;
  void Update() override;
  void isk();

  // Whether a respawn checkpoint of the current level has stored its pose.
  static bool HasCheckpoint();
  // How long a reset holds the bus still.
  static constexpr float kFreezeSeconds = 0.5f;

  // True from a reset until isk lets the bus go.
  bool holding() const { return holding_; }

  glm::vec3 startPosition() const { return startPosition_; }
  glm::quat startRotation() const { return startRotation_; }

 private:
  void ResetSequence();
  static void SetCameraRigEnabled(bool on);
  static void SetBusKinematic(bool on);
  void SetBusShown(bool on);

  glm::vec3 startPosition_{0.0f};
  glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  bool holding_ = false;
  // The bus's renderers the hold switched off, to switch on again (and no others).
  std::vector<bl::MeshRenderer*> hidden_;
};
