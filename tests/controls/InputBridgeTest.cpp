/*
 * Checks how buttons, messages, keys and tilt become the throttle, brake, steering and handbrake
 * that reach a physics bus. The first two tests call the static ReverseLogic with plain numbers.
 * The others call Build for a small scene, feed input to the bridge or to bl::Input, advance with
 * Steps and read the result back from the vehicle. Settings, input state and the time scale are
 * global, so the fixture resets them before each scene test, while the engine flags are static and
 * get cleared when Build loads the bridge.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/SceneFixture.h"
#include "controls/VehicleStandardInput.h"
#include "gameplay/PauseMenuScript.h"
#include "gameplay/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/vehicle/BusVehicle.h"

using bl::GameObject;
using Inputs = VehicleStandardInput::DriveInputs;

namespace {

constexpr float kStep = 0.02f;

// The third argument turns on the continuous mode, in which the brake pedal doubles as reverse.
// The sign of the speed decides which pedal brakes and which one drives.
TEST(ReverseLogic, ContinuousForwardAndReverse) {
  struct Case {
    const char* what;
    // Filled in the order steering, throttle, brake, handbrake.
    Inputs raw;
    float speed;
    float throttle, brake;
  };
  // The limit of 0.1 applies twice: a pedal at 0.1 counts as released, and a speed of exactly 0.1
  // m/s still counts as standing. So a brake of 0.6 at 0.1 m/s comes out as throttle -0.6 and
  // brake 0, while a full brake at 5 m/s stays a brake.
  const Case cases[] = {
      {"reverse held at a standstill drives backwards", {0, 0, 1, 0}, 0.0f, -1.0f, 0.0f},
      {"reverse held at 5 m/s forwards brakes", {0, 0, 1, 0}, 5.0f, 0.0f, 1.0f},
      {"throttle at 5 m/s forwards drives", {0, 1, 0, 0}, 5.0f, 1.0f, 0.0f},
      {"throttle while rolling back at 2 m/s brakes", {0, 1, 0, 0}, -2.0f, 0.0f, 1.0f},
      {"throttle rolling back slower than 0.1 m/s drives", {0, 1, 0, 0}, -0.05f, 1.0f, 0.0f},
      {"nothing held at a standstill", {0, 0, 0, 0}, 0.0f, 0.0f, 0.0f},
      {"a feather of throttle counts as none", {0, 0.1f, 0, 0}, 0.0f, 0.0f, 0.0f},
      {"a feather of brake counts as none", {0, 0, 0.1f, 0}, 0.0f, 0.0f, 0.0f},
      {"exactly 0.1 m/s is still a standstill", {0, 0, 0.6f, 0}, 0.1f, -0.6f, 0.0f},
      {"both pedals at a standstill: the brake reverses", {0, 1, 1, 0}, 0.0f, -1.0f, 0.0f},
      {"both pedals rolling forwards: kept", {0, 1, 1, 0}, 3.0f, 1.0f, 1.0f},
      {"reverse held rolling backwards keeps reversing", {0, 0, 1, 0}, -3.0f, -1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    const Inputs out = VehicleStandardInput::ReverseLogic(c.raw, c.speed, true, false);
    EXPECT_FLOAT_EQ(out.throttle, c.throttle) << c.what;
    EXPECT_FLOAT_EQ(out.brake, c.brake) << c.what;
  }
}

// With the continuous mode off, only the last argument, the control key, selects reverse. Speed
// plays no part here: at 8 m/s forwards the brake of 0.6 still turns into throttle -0.6 without
// braking first. Without the key the same brake stays at 0.6.
TEST(ReverseLogic, ControlKeyReversesWhenNotContinuous) {
  const Inputs raw{0.3f, 0.0f, 0.6f, 0.5f};
  Inputs out = VehicleStandardInput::ReverseLogic(raw, 8.0f, false, true);
  EXPECT_FLOAT_EQ(out.throttle, -0.6f);
  EXPECT_FLOAT_EQ(out.brake, 0.0f);
  out = VehicleStandardInput::ReverseLogic(raw, 0.0f, false, false);
  EXPECT_FLOAT_EQ(out.throttle, 0.0f);
  EXPECT_FLOAT_EQ(out.brake, 0.6f);
  // Steering and handbrake pass through whatever the pedals do.
  EXPECT_FLOAT_EQ(out.steering, 0.3f);
  EXPECT_FLOAT_EQ(out.handbrake, 0.5f);
}

// The bus on flat ground with its input bridge and engine sound, standing still.
class InputBridgeTest : public bl::test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    bl::SettingsStore::ResetForTests();
    bl::Input::Reset();
    bl::Time::timeScale = 1.0f;
  }
  void TearDown() override {
    bl::Input::Reset();
    bl::SettingsStore::ResetForTests();
    SceneFixture::TearDown();
  }

  // Loads a fresh scene and points the fixture's members into it, so a second call in one test
  // replaces them all. With withVehicle false no vehicle is added and the vehicle member must not
  // be used.
  void Build(bool withVehicle = true) {
    Load("Bridge", [&](bl::Scene&) {
      GameObject* g = GameObject::Create("Ground");
      // Half the side of the ground, which is 800 m square, leaving room for the longest drives
      // here. Both triangles are wound so that their right-hand normal points up.
      const float h = 400.0f;
      g->AddComponent<bl::MeshCollider>().SetMesh({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}},
                                                  {0, 1, 2, 0, 2, 3});
      bus = GameObject::Create("Bus");
      bus->transform().setPosition(glm::vec3(0.0f, 1.2f, 0.0f));
      if (withVehicle) {
        bl::WheeledVehicle::AddChassis(*bus, bl::VehicleTuning::Bus());
        vehicle = &bus->AddComponent<bl::BusVehicle>();
      }
      bridge = &bus->AddComponent<VehicleStandardInput>();
      engine = &bus->AddComponent<bl::AudioSource>("engine", true);
      // Off from the beginning, so that a later enabled() can only come from startEngine.
      engine->setEnabled(false);
      bridge->StartEngineSound = engine;
    });
    Steps(50);  // settled on its wheels
  }
  // Each step opens a new input frame before the scene frame and lasts 0.02 s, so Steps(50) is one
  // second of driving.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      bl::Input::BeginFrame(kStep);
      Frames(1, kStep);
    }
  }

  GameObject* bus = nullptr;
  bl::BusVehicle* vehicle = nullptr;
  VehicleStandardInput* bridge = nullptr;
  bl::AudioSource* engine = nullptr;
};

TEST_F(InputBridgeTest, TakesTheVehicleOfItsOwnObject) {
  Build();
  EXPECT_EQ(bridge->target, vehicle);
}

TEST_F(InputBridgeTest, StartTurnsTheEngineOff) {
  // Both flags are static and outlive a scene. They are raised before Build so that the checks
  // below prove the load itself clears them.
  VehicleStandardInput::isneutral = true;
  PauseMenuScript::ok = true;
  Build();
  EXPECT_FALSE(VehicleStandardInput::isneutral);
  EXPECT_FALSE(PauseMenuScript::ok);
  EXPECT_EQ(bridge->MyRaceInput, 0.0f);
}

// A press made while the engine is off is dropped, not stored: MyRaceInput stays 0, and the pedal
// is pressed again after startEngine.
TEST_F(InputBridgeTest, PedalsWaitForTheEngine) {
  Build();
  bridge->SetRaceInputdown(1.0f);
  Steps(25);
  EXPECT_EQ(bridge->MyRaceInput, 0.0f);
  EXPECT_EQ(vehicle->throttleInput(), 0.0f);
  EXPECT_LT(std::abs(vehicle->forwardSpeed()), 0.05f);
  bridge->SetReverseInputdown(1.0f);
  EXPECT_EQ(bridge->MyRaceInput, 0.0f);

  bridge->startEngine();
  EXPECT_TRUE(VehicleStandardInput::isneutral);
  EXPECT_TRUE(PauseMenuScript::ok);
  EXPECT_TRUE(engine->enabled());

  bridge->SetRaceInputdown(1.0f);
  Steps(50);
  EXPECT_EQ(vehicle->throttleInput(), 1.0f);
  EXPECT_GT(vehicle->forwardSpeed(), 0.5f);
  // The release handler gets 1 as well, yet the input goes to 0: letting go counts, not the value
  // passed.
  bridge->SetRaceInputup(1.0f);
  EXPECT_EQ(bridge->MyRaceInput, 0.0f);
  // Steering and the handbrake never waited.
  bridge->SetReverseInputdown(1.0f);
  EXPECT_EQ(bridge->MyRaceInput, -1.0f);
  bridge->SetReverseInputup(1.0f);
  EXPECT_EQ(bridge->MyRaceInput, 0.0f);
}

TEST_F(InputBridgeTest, SteeringAndHandbrakeWorkWithTheEngineOff) {
  Build();
  // Sent by name, the way the on-screen wheel delivers its steering to the bus.
  bus->SendMessage("SetSteerInput", -0.7f);
  bridge->SetBrakeInput(1.0f);
  Steps(1);
  EXPECT_FLOAT_EQ(vehicle->steerInput(), -0.7f);
  EXPECT_FLOAT_EQ(vehicle->handbrakeInput(), 1.0f);
  bridge->SetBrakeInput(0.0f);
  Steps(1);
  EXPECT_FLOAT_EQ(vehicle->handbrakeInput(), 0.0f);
}

TEST_F(InputBridgeTest, TiltOverridesTheWheel) {
  Build();
  bl::Input::SetTiltOverride(0.4f);
  bus->SendMessage("SetSteerInput", 0.9f);
  Steps(1);
  EXPECT_FLOAT_EQ(vehicle->steerInput(), 0.9f);  // tilt scheme off: the wheel steers

  // Switched on while the scene is running, so the bridge has to look at the setting during play
  // and not just at its start.
  bl::SettingsStore::SetInt(keys::TiltEnabled, 1);
  bus->SendMessage("SetSteerInput", 0.9f);
  // The message still writes its value at once; the tilt replaces it when the next step runs.
  EXPECT_FLOAT_EQ(bridge->MySteerInput, 0.9f);
  Steps(1);
  EXPECT_NEAR(bridge->MySteerInput, 0.4f, 1e-5f);
  EXPECT_NEAR(vehicle->steerInput(), 0.4f, 1e-5f);
  // Tilted past 1 g the steering is full, not more.
  bl::Input::SetTiltOverride(1.6f);
  Steps(1);
  EXPECT_FLOAT_EQ(vehicle->steerInput(), 1.0f);
}

// Outside mode 1 the bus drives at full throttle with no pedal pressed and the engine never
// started. In mode 1 it stands still until asked.
TEST_F(InputBridgeTest, FullThrottleOutsideCareerMode) {
  struct Case {
    int mode;
    float throttle;
  };
  for (const Case c : {Case{1, 0.0f}, Case{2, 1.0f}, Case{3, 1.0f}, Case{7, 1.0f}}) {
    bl::SettingsStore::ResetForTests();
    Build();
    // Stored after Build, because the mode must take effect on a bridge that is already running.
    bl::SettingsStore::SetInt(keys::CurrentMode, c.mode);
    for (int i = 0; i < 5; ++i) {
      Steps(1);
      EXPECT_EQ(vehicle->throttleInput(), c.throttle) << "mode " << c.mode;
    }
  }
  // In Destruction mode the reverse button brakes the running bus.
  bl::SettingsStore::SetInt(keys::CurrentMode, 2);
  Steps(100);
  ASSERT_GT(vehicle->forwardSpeed(), 1.0f);
  // The reverse button is behind the engine gate even in this mode, so the engine has to run
  // before the press counts.
  bridge->startEngine();
  bridge->SetReverseInputdown(1.0f);
  Steps(1);
  // Automatic throttle and reverse button arrive as two full pedals. Rolling forwards,
  // ReverseLogic keeps both, so neither cancels the other.
  EXPECT_EQ(vehicle->throttleInput(), 1.0f);
  EXPECT_EQ(vehicle->brakeInput(), 1.0f);
}

TEST_F(InputBridgeTest, ReverseBrakesThenReverses) {
  Build();
  bridge->startEngine();
  bridge->SetRaceInputdown(1.0f);
  Steps(150);
  ASSERT_GT(vehicle->forwardSpeed(), 3.0f);
  bridge->SetRaceInputup(1.0f);
  bridge->SetReverseInputdown(1.0f);
  Steps(1);
  EXPECT_EQ(vehicle->throttleInput(), 0.0f);
  EXPECT_EQ(vehicle->brakeInput(), 1.0f);
  int steps = 0;
  // The bound of 1000 steps, 20 s of driving, ends the loop if the bus never reverses; the check
  // after it then fails instead of the test hanging.
  while (vehicle->forwardSpeed() > -0.5f && steps < 1000) {
    Steps(1);
    ++steps;
  }
  EXPECT_LT(vehicle->forwardSpeed(), -0.5f);
  // Once the bus has stopped, the same held button is no longer a brake: brake 1 has become
  // throttle -1.
  EXPECT_EQ(vehicle->throttleInput(), -1.0f);
  EXPECT_EQ(vehicle->brakeInput(), 0.0f);
}

TEST_F(InputBridgeTest, ResetIsAOneShot) {
  Build();
  const float y0 = bus->transform().position().y;
  bridge->ResetBTTnClicked();
  // A second click before the next step adds nothing, as the request is a flag and not a count.
  bridge->ResetBTTnClicked();
  EXPECT_TRUE(bridge->resetPending());
  Steps(1);
  EXPECT_FALSE(bridge->resetPending());
  const float lifted = bus->transform().position().y;
  EXPECT_NEAR(lifted - y0, bl::WheeledVehicle::kResetLift, 0.1f);
  Steps(1);
  EXPECT_LT(bus->transform().position().y, lifted + 0.01f);  // no second lift

  // The reset key asks for one too.
  Steps(100);
  // Done by hand instead of with Steps, which would open another input frame between the key press
  // and the scene frame meant to see it.
  bl::Input::BeginFrame(kStep);
  bl::Input::Handle(bl::InputEvent::KeyDown(bl::Key::Return));
  Frames(1, kStep);
  // The key's request is still open at the end of the frame that saw the key, and the lift comes
  // one step later. A button click before a step is handled within that step.
  EXPECT_TRUE(bridge->resetPending());
  Steps(1);
  EXPECT_FALSE(bridge->resetPending());
  EXPECT_GT(bus->transform().position().y, y0 + 1.0f);
}

// With no vehicle to lift, the request is neither carried out nor dropped.
TEST_F(InputBridgeTest, WithoutVehiclePhysicsTheResetWaits) {
  Build(false);
  EXPECT_EQ(bridge->target, nullptr);
  bridge->ResetBTTnClicked();
  Steps(5);
  EXPECT_TRUE(bridge->resetPending());
}

TEST_F(InputBridgeTest, KeyboardWinsWhileInUse) {
  Build();
  bridge->startEngine();
  bus->SendMessage("SetSteerInput", -1.0f);
  bl::Input::SetAxisOverride("Horizontal", 0.5f);
  Steps(1);
  EXPECT_FLOAT_EQ(vehicle->steerInput(), 0.5f);
  bl::Input::SetAxisOverride("Horizontal", 0.0f);
  Steps(1);
  // The wheel's -1 was not sent again: the axis only covered it, and it returns as soon as the
  // axis reads 0.
  EXPECT_FLOAT_EQ(vehicle->steerInput(), -1.0f);

  // The keys drive without the engine gate, as on a development run; the pedals come back
  // once the key is let go.
  VehicleStandardInput::isneutral = false;
  bl::Input::SetAxisOverride("Vertical", -1.0f);
  Steps(1);
  EXPECT_EQ(vehicle->throttleInput(), -1.0f);  // standing: the brake key reverses
  bl::Input::SetAxisOverride("Vertical", 0.0f);
  bridge->startEngine();
  bridge->SetRaceInputdown(1.0f);
  Steps(1);
  EXPECT_EQ(vehicle->throttleInput(), 1.0f);

  // Either handbrake pulls it.
  bl::Input::SetAxisOverride("Jump", 1.0f);
  Steps(1);
  EXPECT_EQ(vehicle->handbrakeInput(), 1.0f);
  bl::Input::SetAxisOverride("Jump", 0.0f);
  // The key is back at 0 here, so the button alone has to hold the handbrake at 1.
  bridge->SetBrakeInput(1.0f);
  Steps(1);
  EXPECT_EQ(vehicle->handbrakeInput(), 1.0f);
}

}  // namespace
