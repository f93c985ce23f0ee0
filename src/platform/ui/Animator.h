#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace bl {

class Transform;

// A pose of one object: local position, rotation (Euler degrees) and scale.
struct Pose {
  glm::vec3 position{0.0f};
  glm::vec3 eulerAngles{0.0f};
  glm::vec3 scale{1.0f};
};

// A small state machine driven by bool parameters. Each state tweens target transforms from
// wherever they are to its authored poses over its duration (scaled by speed), optionally
// along a path of poses, optionally looping.
//
// Transitions fire when a parameter is set: SetBool(name, value) takes the first transition
// on that parameter and value whose fromState matches (empty: any) and whose toState is not
// the current state. A transition with no parameter fires when its fromState has played to
// its end (a closing dialog falls back to idle). Parameters start false. Parameters and state
// persist while the object is hidden; a disabled animator keeps its state and does not
// advance, and SetBool still changes its state, so it plays on from there when enabled.
class Animator : public Component {
 public:
  enum class Ease { Linear, Smooth, OutBack };  // OutBack overshoots a little: a dialog pops
  struct Track {
    Transform* target = nullptr;  // nullptr: the animator's own object; else one below it
    std::vector<Pose> keys;       // one key: tween to it; more: follow them in order
    bool position = true;         // which parts of the pose the track drives
    bool rotation = true;
    bool scale = true;
  };
  struct State {
    std::string name;
    float duration = 0.5f;  // seconds of game time at speed 1
    bool loop = false;
    bool unscaledTime = false;  // dialogs animate while the clock is stopped
    Ease ease = Ease::Linear;
    std::vector<Track> tracks;
  };
  struct Transition {
    std::string parameter;  // empty: when fromState has finished
    bool value = true;
    std::string toState;
    std::string fromState;  // empty: from any state
  };

  std::vector<State> states;
  std::vector<Transition> transitions;
  std::string defaultState;  // empty: the first state
  float speed = 1.0f;        // a negative speed counts as 0

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  const std::string& currentState() const { return current_; }
  // 0..1 through the current state (1 when it has finished; the phase of a loop).
  float normalizedTime() const;
  // Jumps to a state by name (an unknown name is reported and changes nothing).
  void Play(std::string_view state);

  void Awake() override;
  void Update() override;

 private:
  const State* Find(std::string_view name) const;
  void Enter(const State& state);
  void EnterDefault();
  bool TakeTransition(std::string_view parameter, bool value);
  void Apply(const State& state, float t);
  Transform& TargetOf(const Track& track) const;

  std::vector<std::pair<std::string, bool>> params_;
  std::string current_;
  float elapsed_ = 0.0f;
  bool finished_ = false;
  std::vector<Pose> from_;    // per track: start pose captured on entry
  std::vector<char> usable_;  // per track: the target lies at or below the animator
};

}  // namespace bl
