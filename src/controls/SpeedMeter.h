#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class Transform;
namespace ui {
class Text;
}
}  // namespace bl

// The speedometer: the bus's speed as a number and as a needle on a dial, from the speed the
// bus's vehicle physics stores every physics step. Forwards and backwards read the same.
class SpeedMeter : public bl::Behaviour {
 public:
  bl::ui::Text* busSpeedText = nullptr;
  bl::Transform* needle = nullptr;

  void Update() override;

  float shownSpeed() const { return BusSpeed; }
  float needleAngle() const { return finalAngle; }

  // Shown units per m/s.
  static constexpr float kDisplayFactor = 3.0f;
  // The shown speed at which the needle has turned half of maxAngle: the dial's scale.
  float maxSpeed = 100.0f;

 private:
  float BusSpeed = 0.0f;
  [[maybe_unused]] float minSpeed = 0.0f;  // kept from the dial's layout; nothing reads it
  [[maybe_unused]] float minangle = 75.0f;
  float maxAngle = -160.0f;  // negative turns clockwise
  float finalAngle = 0.0f;
};
