/*
 * Loads the test track scene and runs it frame by frame, once with the bus driven through an
 * overridden input axis and once with the AI cars left to themselves. The settings store is opened
 * in memory and the input reset before the scene loads, so no earlier state leaks in. The bus test
 * reads the speed back from that store and the position from the transform.
 */
#include "common/SceneFixture.h"
#include "content/scenes/TestTrackScene.h"
#include "gameplay/SettingsKeys.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/BusVehicle.h"

namespace bl::test {
namespace {

class TestTrackTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    SettingsStore::OpenInMemory();
    Input::Reset();
    scenes::RegisterTestTrackScene();
    ASSERT_TRUE(SceneManager::LoadSceneNow("TestTrack"));
  }
  void TearDown() override {
    Input::Reset();
    SceneFixture::TearDown();
  }
  // Counts 60 frames to the second; the cast drops any part of a frame.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f)); }
};

TEST_F(TestTrackTest, TheVerticalAxisDrivesTheBusUpTheStraight) {
  auto* bus = GameObject::FindObjectOfType<BusVehicle>();
  ASSERT_NE(bus, nullptr);
  const glm::vec3 start = bus->transform().position();
  Seconds(2.0f);
  // The fallback of -1 makes the check fail if no speed was ever stored.
  EXPECT_NEAR(SettingsStore::GetFloat(keys::BusSpeed, -1.0f), 0.0f, 0.01f) << "stands still";
  ASSERT_TRUE(Input::SetAxisOverride("Vertical", 1.0f));
  Seconds(10.0f);
  const float speed = SettingsStore::GetFloat(keys::BusSpeed, 0.0f);
  // The bounds are about 11.1 and 15.3 m/s, that is 40 and 55 km/h.
  EXPECT_GT(speed, 40.0f / 3.6f);
  EXPECT_LT(speed, 55.0f / 3.6f);
  const glm::vec3 p = bus->transform().position();
  EXPECT_NEAR(p.x, start.x, 0.5f) << "straight up the road";
  EXPECT_GT(p.z - start.z, 50.0f);
  // Brake, then reverse from the standstill.
  Input::SetAxisOverride("Vertical", -1.0f);
  Seconds(8.0f);
  EXPECT_LT(SettingsStore::GetFloat(keys::BusSpeed, 0.0f), -0.5f);
}

TEST_F(TestTrackTest, TrafficLapsTheCircle) {
  const auto cars = GameObject::FindObjectsOfType<AIDriver>();
  ASSERT_EQ(cars.size(), 4u);
  std::vector<float> worst(cars.size(), 0.0f), travelled(cars.size(), 0.0f);
  std::vector<glm::vec3> last;
  for (auto* c : cars) last.push_back(c->transform().position());
  // 2400 frames are 40 s at 60 a second. One lap is about 366 m, so a car must average over 9.1
  // m/s to pass.
  for (int f = 0; f < 60 * 40; ++f) {
    Frames(1);
    for (size_t i = 0; i < cars.size(); ++i) {
      travelled[i] += glm::length(cars[i]->transform().position() - last[i]);
      last[i] = cars[i]->transform().position();
      // Measured from the circle's centre at x = 120. A car 59.25 m out is 1 m off its line, and
      // the largest such error, inwards or outwards, is kept.
      const glm::vec3 p = cars[i]->transform().position() - glm::vec3(120, 0, 0);
      worst[i] = std::max(worst[i], std::abs(glm::length(glm::vec2(p.x, p.z)) - 58.25f));
    }
  }
  for (size_t i = 0; i < cars.size(); ++i) {
    EXPECT_GT(travelled[i], 2.0f * 3.1416f * 58.25f) << "car " << i << " laps it";
    EXPECT_LT(worst[i], 1.75f) << "car " << i << " keeps to its lane";
    EXPECT_FALSE(cars[i]->obstacleAhead()) << "evenly spaced, nobody in the way";
  }
}

}  // namespace
}  // namespace bl::test
