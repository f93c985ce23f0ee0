#pragma once
#include <vector>

#include "content/autopilot/BusGeometry.h"
#include "content/autopilot/RingEntry.h"
#include "content/autopilot/RouteTaps.h"
#include "content/levelfile/LevelFile.h"
#include "platform/core/Behaviour.h"

namespace bl {
class AIDriver;
class Rigidbody;
}  // namespace bl
class RouteStopScript;
class JunctionSignals;
class VehicleStandardInput;

namespace autopilot {

// Drives the player's bus round and round the closed street it starts on in free driving, as
// a player would: OK on the objective, the engine started, the pedals and the wheel of the
// input bridge, giving way at junctions, stopping at red lights, keeping its distance from the
// car ahead, and pulling into every bay of that street that still has passengers waiting.
class FreeModeAutopilot : public bl::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void Release();

  // Metres driven along the loop since the start (it keeps counting past each lap).
  float distance() const { return s_ - start_; }
  int laps() const;
  int baysServed() const { return served_; }
  float targetSpeed() const { return target_; }

  static constexpr float kCruise = 12.0f;  // m/s
  static constexpr float kDecel = 1.6f;    // m/s^2

 private:
  struct Bay {
    levelfile::Stop stop;
    RouteStopScript* script = nullptr;  // the stop's own; it lives as long as the map
    bool pending = true;
  };
  struct Junction {
    float at = 0.0f;
    float half = 0.0f;
    glm::vec3 centre{0.0f};
  };

  bool FindBus();
  float Wrap(float d) const;
  // How far ahead along the loop a distance lies, 0..length.
  float Ahead(float from, float to) const;
  float Locate(glm::vec3 p, float hint) const;
  float OffsetAt(float d) const;
  float BendLimitAhead(float d) const;
  float YieldLimit(float v) const;
  float BayLimit() const;
  void RefreshBays();
  void DriveStep(float v);

  levelfile::Street loop_;
  float lane_ = 0.0f;
  float start_ = 0.0f;
  float s_ = 0.0f;
  float target_ = 0.0f;
  std::vector<Bay> bays_;
  std::vector<Junction> junctions_;
  std::vector<RingEntry> rings_;
  std::vector<bl::AIDriver*> traffic_;
  std::vector<JunctionSignals*> signals_;
  VehicleStandardInput* bridge_ = nullptr;
  bl::Rigidbody* body_ = nullptr;
  BusGeometry bus_;
  RouteTaps taps_;
  int served_ = 0;
};

}  // namespace autopilot
