#include "controls/VehicleStandardInput.h"

#include <algorithm>
#include <cmath>

#include "gameplay/FreeModeScript.h"
#include "gameplay/GameMode.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/PauseMenuScript.h"
#include "gameplay/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/vehicle/BusVehicle.h"

BL_STATIC_FIELD(bool, VehicleStandardInput::isneutral, false)

namespace {

// A phone has no keyboard to merge in; everywhere else the keys and pads drive as well.
#if defined(__ANDROID__)
constexpr bool kDesktopControls = false;
#else
constexpr bool kDesktopControls = true;
#endif

// Speeds within this of a standstill (m/s) count as standing.
constexpr float kStandstill = 0.1f;
// The engine's note rises with the road speed.
constexpr float kIdlePitch = 0.8f;
constexpr float kPitchPerMetrePerSecond = 0.04f;

}  // namespace

VehicleStandardInput::VehicleStandardInput() {
  // The wheel's message may arrive before this object has woken.
  OnMessage("SetSteerInput", &VehicleStandardInput::SetSteerInput);
}

void VehicleStandardInput::OnEnable() {
  if (!target) target = GetComponent<bl::BusVehicle>();
}

void VehicleStandardInput::Start() {
  MyRaceInput = 0.0f;
  MySteerInput = 0.0f;
  MyHandbrakeInput = 0.0f;
  isneutral = false;
  PauseMenuScript::ok = false;
  auto* level = bl::GameObject::FindObjectOfType<GameplayScript>();
  freeDriving_ = dynamic_cast<FreeModeScript*>(level) != nullptr;
  inLevel_ = level && !freeDriving_ && IsMode(level->curentMode, GameMode::Career);
}

bool VehicleStandardInput::levelStarted() {
  return GameplayScript::isGameStarted;
}

void VehicleStandardInput::Update() {
  if (target && bl::Input::GetKeyDown(resetVehicleKey) && !Held()) m_doReset = true;
}

void VehicleStandardInput::SetSteerInput(float steer) {
  MySteerInput = steer;
}

void VehicleStandardInput::SetRaceInputdown(float race) {
  if (isneutral) MyRaceInput = race;
}

void VehicleStandardInput::SetRaceInputup(float) {
  if (isneutral) MyRaceInput = 0.0f;
}

void VehicleStandardInput::SetReverseInputdown(float race) {
  if (isneutral) MyRaceInput = -race;
}

void VehicleStandardInput::SetReverseInputup(float) {
  if (isneutral) MyRaceInput = 0.0f;
}

void VehicleStandardInput::SetBrakeInput(float brake) {
  MyHandbrakeInput = brake;
}

void VehicleStandardInput::startEngine() {
  PauseMenuScript::ok = true;
  isneutral = true;
  if (StartEngineSound)
    StartEngineSound->setEnabled(true);
  else
    bl::LogErrorOnce("VehicleStandardInput on '" + gameObject().name() + "' has no engine sound");
}

void VehicleStandardInput::ResetBTTnClicked() {
  m_doReset = true;
}

VehicleStandardInput::DriveInputs VehicleStandardInput::OnScreenInputs() const {
  DriveInputs in;
  in.steering = bl::ClampFinite(MySteerInput, -1.0f, 1.0f);
  const int mode = bl::SettingsStore::GetInt(keys::CurrentMode, keys::CurrentModeDefault);
  // Outside Career mode the bus always has its foot down. Free driving is on the pedals,
  // whichever mode the store still names from the last level played.
  in.throttle = freeDriving_ || IsMode(mode, GameMode::Career)
                    ? bl::ClampFinite(MyRaceInput, 0.0f, 1.0f)
                    : 1.0f;
  in.brake = bl::ClampFinite(-MyRaceInput, 0.0f, 1.0f);
  in.handbrake = bl::ClampFinite(MyHandbrakeInput, 0.0f, 1.0f);
  return in;
}

void VehicleStandardInput::ApplyDesktopAxes(DriveInputs& in) const {
  // A key held, a stick or trigger off its rest: that control wins for its own channel.
  const float steer = bl::Input::GetAxis(steerAxis);
  if (std::abs(steer) > kAxisInUse) in.steering = bl::ClampFinite(steer, -1.0f, 1.0f);
  const float pedal = bl::Input::GetAxis(throttleAndBrakeAxis);
  if (std::abs(pedal) > kAxisInUse) {
    in.throttle = bl::ClampFinite(pedal, 0.0f, 1.0f);
    in.brake = bl::ClampFinite(-pedal, 0.0f, 1.0f);
  }
  in.handbrake =
      std::max(in.handbrake, bl::ClampFinite(bl::Input::GetAxis(handbrakeAxis), 0.0f, 1.0f));
}

VehicleStandardInput::DriveInputs VehicleStandardInput::ReverseLogic(DriveInputs in,
                                                                     float forwardSpeed,
                                                                     bool continuous,
                                                                     bool controlHeld) {
  if (continuous) {
    const float v = forwardSpeed;
    if (v > kStandstill) {
      // Rolling forwards: throttle drives, brake brakes.
    } else if (in.brake > kStandstill) {
      in.throttle = -in.brake;
      in.brake = 0.0f;
    } else if (in.throttle <= kStandstill) {
      in.throttle = 0.0f;
      in.brake = 0.0f;
    } else if (v >= -kStandstill) {
      in.brake = 0.0f;
    } else {
      // Rolling backwards with the throttle down: stop first.
      in.brake = in.throttle;
      in.throttle = 0.0f;
    }
  } else if (controlHeld) {
    in.throttle = -in.brake;
    in.brake = 0.0f;
  }
  return in;
}

void VehicleStandardInput::FixedUpdate() {
  if (!target) return;
  if (bl::SettingsStore::GetInt(keys::TiltEnabled, keys::TiltEnabledDefault) == 1)
    MySteerInput = bl::Input::acceleration().x;

  DriveInputs in = OnScreenInputs();
  if (kDesktopControls) ApplyDesktopAxes(in);
  // Driving off before the objective's OK would dodge the clock.
  if (Held()) in = DriveInputs{};
  // No engine, no drive: in free driving the keys wait for the start as the pedals do.
  if (freeDriving_ && !isneutral) in.throttle = in.brake = 0.0f;
  const bool control =
      bl::Input::GetKey(bl::Key::LeftControl) || bl::Input::GetKey(bl::Key::RightControl);
  const float v = target->forwardSpeed();
  in = ReverseLogic(in, v, continuousForwardAndReverse, control);
  target->SetInputs(in.steering, in.throttle, in.brake, in.handbrake);

  if (m_doReset) {
    target->Reset();
    m_doReset = false;
  }
  if (StartEngineSound && StartEngineSound->enabled())
    StartEngineSound->setPitch(kIdlePitch + kPitchPerMetrePerSecond * std::abs(v));
}
