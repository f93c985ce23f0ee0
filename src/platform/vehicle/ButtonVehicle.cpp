#include "platform/vehicle/ButtonVehicle.h"

#include <algorithm>
#include <cmath>

namespace bl {
namespace {
// Faster than this forwards, the reverse button brakes instead of reversing.
constexpr float kReverseBelow = 0.5f;
}  // namespace

void ButtonVehicle::BeforeStep() {
  const float steer = std::isfinite(steering_) ? std::clamp(steering_, -1.0f, 1.0f) : 0.0f;
  const float pedal = std::isfinite(throttle_) ? std::clamp(throttle_, -1.0f, 1.0f) : 0.0f;
  if (pedal < 0.0f && forwardSpeed() > kReverseBelow)
    SetInputs(steer, 0.0f, -pedal, 0.0f);
  else
    SetInputs(steer, pedal, 0.0f, 0.0f);
}

}  // namespace bl
