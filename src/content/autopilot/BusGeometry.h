#pragma once

namespace bl {
struct VehicleTuning;
}

namespace autopilot {

// What steering a bus needs to know of its build. The defaults are a two-axle city bus, used
// until the bus is found.
struct BusGeometry {
  float wheelbase = 6.0f;
  float rearAxle = -2.5f;  // the point it turns about, along its length
  float halfLength = 6.0f;
  float maxSteer = 35.0f;
  float steerFalloff = 12.0f;

  static BusGeometry Of(const bl::VehicleTuning& t);
};

}  // namespace autopilot
