/*
 * Drives the first level from a standstill to reversing, using only taps, presses and drags on its
 * on-screen controls. Helpers find objects by path and pass touches through UiAutomation, Run
 * advances the scene in frames of 1/60 s, and the results are read from the bus, the wheel and the
 * speed label. It is one long test because each phase starts from the speed and the held fingers
 * the previous phase left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/SceneFixture.h"
#include "content/art/SpriteFactory.h"
#include "content/scenes/LevelScene.h"
#include "controls/SteeringWheel1.h"
#include "gameplay/SettingsKeys.h"
#include "platform/audio/AssetPaths.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"
#include "platform/vehicle/BusVehicle.h"

using bl::GameObject;
using bl::ui::UiAutomation;

namespace {

constexpr float kDt = 1.0f / 60.0f;
// Two different finger numbers let the pedal stay pressed while the wheel is being turned.
constexpr int kPedalFinger = 1;
constexpr int kWheelFinger = 2;

// The first Career level as the game builds it, driven only through its on-screen controls.
class RealDriveTest : public bl::test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    bl::SettingsStore::ResetForTests();
    // Keeps the settings in memory for the test. The sprites and scenes below must be registered
    // before the test loads a level by name.
    bl::SettingsStore::OpenInMemory();
    bl::AssetPaths::SetRoot(BUSLINE_ASSET_DIR);
    bl::ui::Canvas::SetScreenSize(1920, 1080);
    bl::ui::EventSystem::CancelAll();
    art::SpriteFactory::RegisterAll();
    scenes::RegisterCareerScenes();
  }
  void TearDown() override {
    bl::ui::EventSystem::CancelAll();
    SceneFixture::TearDown();
  }

  GameObject& Obj(const std::string& path) {
    GameObject* o = GameObject::FindPath(path);
    // Throws because gtest's ASSERT macros need a function returning void, and this one returns a
    // reference.
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // A failed ASSERT in this helper and the next three leaves the helper only; the test goes on
  // after it.
  void Tap(const std::string& path) {
    std::string why;
    ASSERT_TRUE(UiAutomation::Tap(Obj(path), &why)) << path << ": " << why;
  }
  void Press(const std::string& path, int finger) {
    std::string why;
    ASSERT_TRUE(UiAutomation::Press(Obj(path), finger, &why)) << path << ": " << why;
  }
  void Release(const std::string& path, int finger) {
    std::string why;
    ASSERT_TRUE(UiAutomation::Release(Obj(path), finger, &why)) << path << ": " << why;
  }
  void Drag(int finger, glm::vec2 to) {
    std::string why;
    ASSERT_TRUE(UiAutomation::Drag(finger, to, &why)) << why;
  }
  // Adding 0.5 rounds to the nearest frame, so 1.2 s gives 72 frames even if the division lands
  // just below 72.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

  float Speed() const { return bus->forwardSpeed(); }
  // Degrees from the +z axis, growing towards +x, in the range -180 to 180. A left turn makes the
  // value smaller.
  float Heading() const {
    const glm::vec3 f = bus->transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
  // The label shows the stored speed, three units per m/s, whichever way the bus goes.
  void ExpectLabelFollows() {
    // The stored speed keeps its sign while the label drops both sign and fraction: -1.5 m/s shows
    // as 4.
    const float stored = bl::SettingsStore::GetFloat(keys::BusSpeed, 0.0f);
    EXPECT_NEAR(stored, Speed(), 0.05f);
    EXPECT_EQ(Obj("busSpeedText").GetComponent<bl::ui::Text>()->text,
              std::to_string(static_cast<int>(std::abs(stored) * 3.0f)));
  }

  bl::BusVehicle* bus = nullptr;
};

TEST_F(RealDriveTest, StartAccelerateSteerBrakeAndReverse) {
  // Stored before the level loads, so that the level comes up with the wheel.
  bl::SettingsStore::SetInt(keys::Controls, 2);  // the steering wheel
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level1")) << bl::SceneManager::lastError();
  Frames(2, kDt);
  bus = GameObject::FindObjectOfType<bl::BusVehicle>();
  ASSERT_NE(bus, nullptr);
  Tap("OkButtonClicked");
  Run(1.0f);
  EXPECT_LT(std::abs(Speed()), 0.05f);

  // The pedal does nothing before the engine runs.
  Press("SetRaceInputdown", kPedalFinger);
  Run(1.0f);
  EXPECT_LT(std::abs(Speed()), 0.05f);
  EXPECT_EQ(Obj("busSpeedText").GetComponent<bl::ui::Text>()->text, "0");
  Release("SetRaceInputdown", kPedalFinger);

  Tap("startEngin");
  Frames(1, kDt);
  EXPECT_FALSE(Obj("startEngin").activeInHierarchy());

  Press("SetRaceInputdown", kPedalFinger);
  float last = Speed();
  for (int second = 0; second < 5; ++second) {
    Run(1.0f);
    // Every second has to add more than 0.5 m/s, which also catches a bus that starts and then
    // stalls.
    EXPECT_GT(Speed(), last + 0.5f) << "second " << second;
    last = Speed();
    ExpectLabelFollows();
  }
  EXPECT_GT(Speed(), 5.0f);

  // A quarter turn of the wheel, anticlockwise, with a second finger: the bus turns left,
  // across the empty oncoming lane of the level's first street.
  auto* wheel = Obj("Steering").GetComponent<SteeringWheel1>();
  ASSERT_NE(wheel, nullptr);
  const glm::vec2 c = wheel->centerPoint;
  Press("Steering", kWheelFinger);
  // Straight up, then up and left, then left, all about 180 units from the centre: two steps of
  // -45 degrees that add up to -90.
  Drag(kWheelFinger, c + glm::vec2(0.0f, 180.0f));
  Drag(kWheelFinger, c + glm::vec2(-127.0f, 127.0f));
  Drag(kWheelFinger, c + glm::vec2(-180.0f, 0.0f));
  EXPECT_NEAR(wheel->wheelAngle, -90.0f, 0.5f);
  const float heading = Heading();
  Run(2.0f);
  EXPECT_LT(Heading() - heading, -10.0f);
  // At -90 degrees of a 200 degree limit the wheel sends about -0.45.
  EXPECT_LT(bus->steerInput(), -0.4f);
  Release("Steering", kWheelFinger);
  // The released wheel springs back at 200 degrees a second, so 90 degrees need 0.45 s and 1.2 s
  // leaves room to spare.
  Run(1.2f);
  EXPECT_EQ(wheel->wheelAngle, 0.0f);
  EXPECT_EQ(bus->steerInput(), 0.0f);

  // Reverse: brakes while rolling forwards, then drives backwards.
  Release("SetRaceInputdown", kPedalFinger);
  Press("SetReverseInputdown", kPedalFinger);
  Frames(2, kDt);
  EXPECT_EQ(bus->brakeInput(), 1.0f);
  EXPECT_EQ(bus->throttleInput(), 0.0f);
  float before = Speed();
  int frames = 0;
  // Stops at 0.1 m/s, where ReverseLogic starts to turn the brake into reverse. The limit of 600
  // frames is 10 s.
  while (Speed() > 0.1f && frames < 600) {
    Frames(1, kDt);
    // The small allowance absorbs physics jitter; any real gain in speed while braking fails.
    EXPECT_LE(Speed(), before + 0.02f);
    before = Speed();
    ++frames;
  }
  ASSERT_LT(frames, 600) << "the bus did not stop";
  Run(3.0f);
  EXPECT_LT(Speed(), -1.0f);
  EXPECT_EQ(bus->throttleInput(), -1.0f);
  ExpectLabelFollows();
  Release("SetReverseInputdown", kPedalFinger);
}

}  // namespace
