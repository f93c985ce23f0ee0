#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class Collider;
class GameObject;
}  // namespace bl
namespace bl::ui {
class Text;
}

// The traffic lights of one junction. Its approaches come in groups (the two opposing
// approaches of a street are one group) that have green in turn: green, amber, then red on
// every approach for a moment to let the junction clear before the next group's green. The
// cycle runs on the game clock, so it stands still while the game is paused. While an
// approach shows red or amber its stop line is switched on: traffic drivers stop at it, the
// bus drives through it, and a bus driving in on red is warned.
class JunctionSignals : public bl::Behaviour {
 public:
  enum class Aspect { Green, Amber, Red };
  struct Head {
    int group = 0;
    // The lit lamps, shown while lit; unlit lenses stand behind them.
    bl::GameObject* red = nullptr;
    bl::GameObject* amber = nullptr;
    bl::GameObject* green = nullptr;
    bl::Collider* stopLine = nullptr;
  };
  std::vector<Head> heads;
  float green = 15.0f;     // s of green per group
  float amber = 3.0f;      // s of amber after it
  float clearance = 2.0f;  // s of red everywhere before the next group's green
  float offset = 0.0f;     // s into the cycle at the start
  // Shown for kWarningTime after the bus drives over a stop line on red.
  bl::ui::Text* warning = nullptr;
  static constexpr float kWarningTime = 2.0f;
  // Red only this long: a bus that was already committed on amber is not warned.
  static constexpr float kRedGrace = 0.5f;

  int Groups() const;
  float Cycle() const;
  // Seconds into the cycle now.
  float CycleTime() const;
  Aspect AspectOf(int group) const;
  // How long the group has shown its aspect.
  float AspectAge(int group) const;
  int redRuns() const { return redRuns_; }

  // The stop line of a head reports the bus driving over it.
  void BusCrossed(int head);

  void Start() override;
  void Update() override;

 private:
  void Show();
  double started_ = 0.0;
  double warnedAt_ = -1.0;
  int redRuns_ = 0;
};
