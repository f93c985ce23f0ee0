#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/autopilot/AutopilotRoute.h"
#include "content/autopilot/BusGeometry.h"
#include "content/autopilot/RouteTaps.h"
#include "platform/core/Behaviour.h"

namespace bl {
class AIDriver;
class GameObject;
class Rigidbody;
}  // namespace bl
class LevelCrossing;
class JunctionSignals;
class VehicleStandardInput;

namespace autopilot {

// Drives the player's bus through a Career level the way a player would: presses OK on the
// objective, starts the engine, works the pedals and the wheel of the input bridge along the
// route of the level's file, gives way to traffic at junctions, stops at red lights, pulls into
// the bay, taps the door button and waits for the passengers, and drives on to the final stop
// and the finish.
// For tests and demos (`busline --autopilot`, the script command `autopilot on`).
class Autopilot : public bl::Behaviour {
 public:
  // Asked for: every level scene entered from now on gets an autopilot.
  static bool wanted;

  enum class Phase { Waiting, Driving, Parked, Done };
  Phase phase() const { return phase_; }
  // Where the bus is along the route (m) and the speed it aims for (m/s).
  float distance() const { return s_; }
  float targetSpeed() const { return target_; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
  // Lets go of the pedals and the wheel.
  void Release();

  // Cruising speed on a clear road, and how hard it brakes for bends and stops.
  static constexpr float kCruise = 12.0f;  // m/s, 43 km/h
  static constexpr float kDecel = 1.6f;    // m/s^2

 private:
  bool FindBus();
  void DriveStep(float v);
  float Goal(bool& pending, bool& finalPending);
  float YieldLimit(float v) const;
  // Stops short of a level crossing whose gates are down.
  float CrossingLimit() const;

  std::unique_ptr<AutopilotRoute> route_;
  VehicleStandardInput* bridge_ = nullptr;
  bl::Rigidbody* body_ = nullptr;
  std::vector<bl::AIDriver*> traffic_;
  std::vector<JunctionSignals*> signals_;
  std::vector<LevelCrossing*> crossings_;
  const levelfile::Stop* next_ = nullptr;  // the intermediate stop to serve next
  BusGeometry bus_;
  float s_ = 0.0f;
  float target_ = 0.0f;
  RouteTaps taps_;
  Phase phase_ = Phase::Waiting;
};

// The app's hook for `--autopilot` and `autopilot on|off`: hands the bus of the level being
// played to the autopilot (or takes it back). Outside a level it waits for the next one.
bool CareerAutopilot(bool on, std::string& why);
// Brings the autopilot into the level scene being built while it is wanted.
void AddAutopilotIfWanted();

}  // namespace autopilot
