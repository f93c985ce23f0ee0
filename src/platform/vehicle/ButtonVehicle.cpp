#include "platform/vehicle/ButtonVehicle.h"

#include "platform/core/MathUtil.h"

namespace bl {
namespace {
// Faster than this forwards, the reverse button brakes instead of reversing.
constexpr float kReverseBelow = 0.5f;
}  // namespace

void ButtonVehicle::BeforeStep() {
  const float steer = ClampFinite(steering_, -1.0f, 1.0f);
  const float pedal = ClampFinite(throttle_, -1.0f, 1.0f);
  if (pedal < 0.0f && forwardSpeed() > kReverseBelow)
    SetInputs(steer, 0.0f, -pedal, 0.0f);
  else
    SetInputs(steer, pedal, 0.0f, 0.0f);
}

}  // namespace bl
