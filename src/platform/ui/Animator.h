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
// along a path of poses, optionally looping. Transitions: when a parameter takes a value, go
// to the named state.
class Animator : public Component {
 public:
  struct Track {
    Transform* target = nullptr;      // nullptr: the animator's own object
    std::vector<Pose> keys;           // one key: tween to it; more: follow them in order
  };
  struct State {
    std::string name;
    float duration = 0.5f;            // seconds of game time at speed 1
    bool loop = false;
    bool unscaledTime = false;        // dialogs animate while the clock is stopped
    std::vector<Track> tracks;
  };
  struct Transition {
    std::string parameter;
    bool value = true;
    std::string toState;
    std::string fromState;            // empty: from any state
  };

  std::vector<State> states;
  std::vector<Transition> transitions;
  std::string defaultState;
  float speed = 1.0f;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  const std::string& currentState() const { return current_; }
  // 0..1 through the current state (1 when it has finished).
  float normalizedTime() const;

  void Awake() override;
  void Update() override;

 private:
  void Enter(const std::string& state);
  std::vector<std::pair<std::string, bool>> params_;
  std::string current_;
  float elapsed_ = 0.0f;
  std::vector<std::vector<Pose>> from_;  // per track: start pose captured on entry
};

}  // namespace bl
