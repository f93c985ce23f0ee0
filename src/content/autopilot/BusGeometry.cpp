#include "content/autopilot/BusGeometry.h"

#include "platform/vehicle/VehicleTuning.h"

namespace autopilot {

BusGeometry BusGeometry::Of(const bl::VehicleTuning& t) {
  // The bus turns about the middle of its rear wheels (of both axles of a tandem).
  float front = 0.0f, rearSum = 0.0f;
  int rearCount = 0;
  for (const bl::WheelSpec& w : t.wheels) {
    if (w.front) {
      front = w.connection.z;
    } else {
      rearSum += w.connection.z;
      ++rearCount;
    }
  }
  BusGeometry g;
  g.rearAxle = rearCount ? rearSum / static_cast<float>(rearCount) : 0.0f;
  g.wheelbase = front - g.rearAxle;
  g.halfLength = t.chassisHalfExtents.z;
  g.maxSteer = t.maxSteerAngle;
  g.steerFalloff = t.steerFalloffSpeed;
  return g;
}

}  // namespace autopilot
