#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class GameplayScript;
class HurdleAnim;
namespace bl {
class GameObject;
}

namespace autopilot {

// Plays a Destruction level the way a player would: presses OK on the objective, then watches
// the road and works only the hurdle's two buttons, raising it for a getaway car just before
// it arrives and lowering it for every other car, and after each catch. For tests and demos
// (`busline --autopilot`, `autopilot on`).
class DestructionAutopilot : public bl::Behaviour {
 public:
  // How long before a getaway car reaches the hurdle it raises it, and how long before a
  // public car it wants the hurdle down.
  static constexpr float kRaiseLead = 0.7f;
  static constexpr float kLowerLead = 0.45f;

  void Start() override;
  void Update() override;

  // What it last decided: the hurdle wanted up.
  bool wantsUp() const { return wantUp_; }
  int presses() const { return presses_; }

 private:
  struct Seen {
    float eta = 0.0f;  // s until the nose reaches the hurdle; 0 once on it
    bool over = false;
    bool past = false;
  };
  bool FindScene();
  Seen Look(bl::GameObject& car) const;
  void Press(const char* name);

  GameplayScript* controller_ = nullptr;
  HurdleAnim* hurdle_ = nullptr;
  std::vector<bl::GameObject*> cars_;
  float halfThickness_ = 0.3f;
  float okShown_ = 0.0f;
  bool wantUp_ = false;
  int presses_ = 0;
};

}  // namespace autopilot
