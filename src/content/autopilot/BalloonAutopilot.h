#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace autopilot {

// Plays a Balloon mode level the way a player does: presses OK on the objective, turns the
// view with the same look input the arrow keys and a controller's stick give, and taps the
// FIRE button whenever the shot would land on the enemy (waiting while he hides behind
// cover or a post is in the way). With the launcher it aims above him for the shell's arc.
class BalloonAutopilot : public bl::Behaviour {
 public:
  void Update() override;
  void OnDisable() override;
  // Lets go of the look input.
  void Release();
  int shots() const { return shots_; }

  // Shortest time between two taps of FIRE, in seconds of game time.
  static constexpr float kShotGap = 0.45f;
  static constexpr float kShellGap = 0.8f;

 private:
  // The point to aim at, and whether a shot there would reach him.
  bool Target(glm::vec3& origin, glm::vec3& aim) const;
  float okShown_ = 0.0f;
  float sinceShot_ = 1e9f;
  int shots_ = 0;
  bool steering_ = false;
};

// The Balloon scene's hook: brings the autopilot along while it is wanted.
void AddBalloonAutopilotIfWanted();
// `autopilot on|off` while a Balloon level is played: true when it handled the switch.
bool SwitchBalloonAutopilot(bool on);

}  // namespace autopilot
