#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/input/Key.h"

namespace bl {
class AudioSource;
class BusVehicle;
}  // namespace bl

// The one place where the player's controls become the bus's driving inputs. The on-screen
// wheel, pedals and handbrake write into it at any time; at every physics step it hands
// steering, throttle, brake and handbrake to the bus's vehicle physics. The pedals work only
// once the engine has been started. On desktop the keyboard and a game controller drive too,
// and win over the on-screen controls while they are in use (docs/controls.md). In a Career
// level nothing drives, keys and controller included, before the objective's OK and the
// engine start.
class VehicleStandardInput : public bl::Behaviour {
 public:
  VehicleStandardInput();

  bl::BusVehicle* target = nullptr;
  // Reverse by holding the brake at a standstill.
  bool continuousForwardAndReverse = true;
  std::string steerAxis = "Horizontal";
  std::string throttleAndBrakeAxis = "Vertical";
  std::string handbrakeAxis = "Jump";
  bl::Key resetVehicleKey = bl::Key::Return;
  bl::AudioSource* StartEngineSound = nullptr;
  float MyRaceInput = 0.0f;  // pedals: positive forward, negative reverse
  float MySteerInput = 0.0f;
  float MyHandbrakeInput = 0.0f;
  // The engine has been started in this level; shared by every bridge.
  static bool isneutral;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void SetSteerInput(float steer);
  void SetRaceInputdown(float race);
  void SetRaceInputup(float race);
  void SetReverseInputdown(float race);
  void SetReverseInputup(float race);
  void SetBrakeInput(float brake);
  void startEngine();
  void ResetBTTnClicked();

  bool resetPending() const { return m_doReset; }
  // True while a Career level holds every driving input at rest: before its objective's OK or
  // before the engine start. Scenes without a level (the driving school) are never held.
  bool Held() const { return inLevel_ && (!levelStarted() || !isneutral); }

  // The four inputs of one physics step.
  struct DriveInputs {
    float steering = 0.0f;
    float throttle = 0.0f;
    float brake = 0.0f;
    float handbrake = 0.0f;
  };
  // Turns the pedal values into throttle and brake for the bus's speed: the brake pedal
  // reverses from a standstill, the throttle brakes a bus that rolls backwards.
  static DriveInputs ReverseLogic(DriveInputs in, float forwardSpeed, bool continuous,
                                  bool controlHeld);
  // Axis values closer to rest than this leave the on-screen controls in charge.
  static constexpr float kAxisInUse = 0.01f;

 private:
  DriveInputs OnScreenInputs() const;
  void ApplyDesktopAxes(DriveInputs& in) const;

  static bool levelStarted();

  bool m_doReset = false;
  // The scene is a Career level (found once, at the start).
  bool inLevel_ = false;
  bool freeDriving_ = false;  // in the "FreeMode" scene, whatever mode was played last
};
