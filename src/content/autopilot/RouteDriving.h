#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "content/autopilot/BusGeometry.h"

class JunctionSignals;
class VehicleStandardInput;
namespace bl {
class AIDriver;
}

// What both route autopilots do with the bus's own controls once they know where the road goes.
namespace autopilot {

inline glm::vec2 Flat(glm::vec3 v) {
  return {v.x, v.z};
}

// How far ahead of the bus it aims, at speed v (m/s).
float AimDistance(float v);

// Turns the wheel so that the bus's turning point runs through `aim` (pure pursuit), within the
// lock the bus has at speed v.
void SteerToward(VehicleStandardInput& bridge, const BusGeometry& bus, const glm::vec3& aim,
                 float v);

// One pedal or none: forward for a positive value, reverse for a negative one; `hold` adds the
// brake.
void Pedal(VehicleStandardInput& bridge, float value, bool hold);

// Gas or brake toward `target` (m/s) at speed v; standing with nothing to go for, it holds.
void HoldSpeed(VehicleStandardInput& bridge, float target, float v);

// The speed that still stops the bus behind the AI car in front of its nose; `cruise` if none.
float CarAheadLimit(const VehicleStandardInput& bridge, const BusGeometry& bus, float cruise,
                    float decel);

// No AI car is in the junction at `centre` (half its size across) or heading into it soon enough
// to meet a bus that needs `busTime` seconds to clear it. Cars moving along `sameWay`, when given,
// are followed rather than given way to.
bool JunctionClear(const std::vector<bl::AIDriver*>& traffic, glm::vec3 centre, float half,
                   float busTime, const glm::vec2* sameWay = nullptr);

// The speed that stops the bus's nose just short of the stop line ahead of it of traffic lights
// showing red, or amber while it can still stop gently; `cruise` if none. A bus over the line
// goes on.
float SignalLimit(const std::vector<JunctionSignals*>& lights, const VehicleStandardInput& bridge,
                  const BusGeometry& bus, float v, float cruise, float decel);

}  // namespace autopilot
