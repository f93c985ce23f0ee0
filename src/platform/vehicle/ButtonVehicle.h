#pragma once
#include "platform/vehicle/WheeledVehicle.h"

namespace bl {

// Vehicle physics driven by on-screen buttons: a steering value and a throttle value, each
// set by its own operation and read at every physics step. A negative throttle brakes while
// the vehicle still rolls forwards and drives it backwards from a standstill.
class ButtonVehicle : public WheeledVehicle {
 public:
  explicit ButtonVehicle(VehicleTuning tuning = VehicleTuning::Bus())
      : WheeledVehicle(std::move(tuning)) {}

  // -1 full left, 0 straight, +1 full right.
  void SetSteering(float value) { steering_ = value; }
  // +1 forward, 0 none, -1 reverse.
  void SetThrottle(float value) { throttle_ = value; }
  float steering() const { return steering_; }
  float throttle() const { return throttle_; }

 protected:
  void BeforeStep() override;

 private:
  float steering_ = 0.0f;
  float throttle_ = 0.0f;
};

}  // namespace bl
