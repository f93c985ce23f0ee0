#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <vector>

#include "CareerFixture.h"
#include "camera/CameraDefault.h"
#include "content/levelfile/LevelFiles.h"
#include "controls/RsetScript.h"
#include "gameplay/LevelStars.h"
#include "gameplay/RouteProgress.h"
#include "gameplay/SettingsKeys.h"
#include "gameplay/complete1.h"
#include "platform/core/MathUtil.h"
#include "platform/ui/Image.h"
#include "world/FinalPositionScript.h"
#include "world/ParkingPositionScript.h"

namespace e2e {
namespace {

using bl::GameObject;

// Long enough for any run of level 1 to end.
constexpr float kLevelLimit = 170.0f;

class CareerLevel1 : public CareerFixture {};

// A Career level with each of the four buses. A level whose file does not exist yet is one
// skipped case (bus 0), so that every run lists the levels still on the placeholder street.
struct LevelBus {
  int level;
  int bus;
};

void PrintTo(const LevelBus& c, std::ostream* os) {
  *os << "level " << c.level << ", bus " << c.bus;
}

std::vector<LevelBus> EveryLevelAndBus() {
  std::vector<LevelBus> out;
  for (int level = 1; level <= 10; ++level) {
    const auto file = std::filesystem::path(BUSLINE_ASSET_DIR) / "levels" /
                      levelfile::LevelFiles::CareerFile(level);
    if (!std::filesystem::exists(file)) {
      out.push_back({level, 0});
      continue;
    }
    for (int bus = 1; bus <= 4; ++bus) out.push_back({level, bus});
  }
  return out;
}

std::string CaseName(const testing::TestParamInfo<LevelBus>& info) {
  const std::string level = "Level" + std::to_string(info.param.level);
  return info.param.bus == 0 ? level + "HasNoFileYet"
                             : level + "Bus" + std::to_string(info.param.bus);
}

class AutopilotRun : public CareerFixture, public testing::WithParamInterface<LevelBus> {};

TEST_P(AutopilotRun, CompletesTheLevelThroughItsStopsWithTimeToSpare) {
  const int level = GetParam().level;
  const std::string file = levelfile::LevelFiles::CareerFile(level);
  if (GetParam().bus == 0 || !levelfile::LevelFiles::Exists(file))
    GTEST_SKIP() << file << " does not exist yet: Level" << level << " is the placeholder street";
  std::string why;
  const auto data = levelfile::LevelFiles::Load(file, &why);
  ASSERT_TRUE(data) << why;

  bl::SettingsStore::SetInt(keys::SelectedBus, GetParam().bus);
  bl::SettingsStore::SetInt(keys::CurrentMode, 1);
  bl::SettingsStore::SetInt(keys::CurrentLevelKey(1), level);
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level" + std::to_string(level)))
      << bl::SceneManager::lastError();
  Step(1);
  const std::string truck = "Truck" + std::to_string(GetParam().bus);
  ASSERT_TRUE(Active("Vehicles/" + truck));
  Autopilot(true);

  // Passengers get on at every intermediate stop, one frame each, at distinct moments (the
  // count starts again at each bay).
  size_t waiting = 0;
  for (const levelfile::Stop* stop : data->IntermediateStops()) waiting += stop->passengers.size();
  std::vector<int> boardings;
  int frame = 0, counted = 0;
  float left = 0.0f;
  bool ended = false;
  // Up a hill the bus rides on the road, not on the level ground under it.
  const levelfile::Street* route = data->FindStreet(data->spawn.street);
  const GameObject& bus = Obj("Vehicles/" + truck);
  const auto* pilot = bl::GameObject::FindObjectOfType<autopilot::Autopilot>();
  float highestRoad = 0.0f, highestBus = 0.0f, worstRide = 0.0f;
  if (route)
    for (float d = 0.0f; d <= route->length(); d += 5.0f)
      highestRoad = std::max(highestRoad, route->Height(d));
  const float took = RunUntil(
      [&] {
        ++frame;
        const float y = bus.transform().position().y;
        highestBus = std::max(highestBus, y);
        if (route && pilot && pilot->distance() > 0.0f)
          worstRide = std::max(worstRide, std::abs(y - route->Height(pilot->distance())));
        if (ParkingPositionScript::PassengerCount < counted) counted = 0;
        for (; counted < ParkingPositionScript::PassengerCount; ++counted)
          boardings.push_back(frame);
        if (!ended && Controller().endUnderway()) {
          ended = true;
          left = Controller().currentTime;
        }
        return Active("GameCompleteDialog");
      },
      data->timeLimit + 20.0f);
  EXPECT_GT(highestBus, highestRoad) << "the bus climbed to the top of the route";
  EXPECT_LT(worstRide, 2.5f) << "the bus kept to the road's height";
  ASSERT_GT(took, 0.0f) << "the autopilot did not finish; it stopped at "
                        << bl::GameObject::FindObjectOfType<autopilot::Autopilot>()->distance()
                        << " m";
  EXPECT_FALSE(Active("GameFailDialog"));
  ASSERT_EQ(boardings.size(), waiting);
  for (size_t i = 1; i < boardings.size(); ++i) EXPECT_LT(boardings[i - 1], boardings[i]);
  if (data->finalStop) {
    EXPECT_EQ(FinalPositionScript::PassengerCount,
              static_cast<int>(data->finalStop->passengers.size()))
        << "everyone got off at the final stop";
  }
  if (data->stop) {
    EXPECT_EQ(GameObject::FindPath("ParkingPosition"), nullptr)
        << "every intermediate stop removed itself";
  }
  EXPECT_EQ(complete1::chkpoint, data->CountedCheckpoints())
      << "every counted checkpoint on the way";
  // A decent driver beats the clock with 20 to 30 % of it to spare.
  const float spare = left / Controller().LevelTime;
  RecordProperty("secondsLeft", std::to_string(left));
  EXPECT_GE(spare, 0.2f) << "ended with " << left << " s left";
  EXPECT_LE(spare, 0.3f) << "ended with " << left << " s left";
  std::printf("level %d bus %d: %.1f s of %.0f left (%.0f %%)\n", level, GetParam().bus, left,
              Controller().LevelTime, spare * 100.0f);
  // The stars follow the table for how it was driven, and the level keeps them.
  EXPECT_EQ(Controller().stars(),
            LevelStars::Count(Controller().timeLeftAtEnd(), Controller().LevelTime,
                              RouteProgress::hardHits))
      << "knocks: " << RouteProgress::hardHits;
  EXPECT_GE(Controller().stars(), 2) << "knocks: " << RouteProgress::hardHits;
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::BestStarsKey(level), 0), Controller().stars());
  Seconds(1.5f);
  EXPECT_EQ(bl::Time::timeScale, 0.0f);
  // The ten levels are open from the start; only finishing the last one moves the count on.
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::TotalLevelsKey(1), keys::TotalLevelsDefault(1)),
            level == 10 ? 11 : 10);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelFile, AutopilotRun, testing::ValuesIn(EveryLevelAndBus()),
                         CaseName);

TEST_F(CareerLevel1, WhenTheClockRunsOutTheFailedDialogShows) {
  LoadLevel1();
  Tap("OkButtonClicked");
  EXPECT_EQ(Controller().LevelTime, 160.0f) << "the countdown comes from the level's file";
  const float t = RunUntil([&] { return Active("GameFailDialog"); }, kLevelLimit);
  EXPECT_NEAR(t, 162.0f, 0.2f);
  EXPECT_FALSE(Active("GameCompleteDialog"));
  Seconds(1.1f);
  EXPECT_EQ(bl::Time::timeScale, 0.0f);
}

TEST_F(CareerLevel1, DrivingIntoTheRoadWorksCrashesInSlowMotionAndFails) {
  LoadLevel1();
  Tap("OkButtonClicked");
  Tap("startEngin");
  // Put the bus on the side street, 25 m short of the road works, heading for them.
  GameObject& bus = Bus();
  const glm::vec3 works = Obj("CrashVolume").transform().position();
  bus.transform().setPosition(works + glm::vec3(0, 1.15f, -25.0f));
  bus.transform().setRotation(bl::EulerToQuat({0, 0, 0}));
  std::string why;
  ASSERT_TRUE(bl::ui::UiAutomation::Press(Obj("SetRaceInputdown"), 1, &why)) << why;

  const float crash = RunUntil([] { return bl::Time::timeScale < 1.0f; }, 20.0f);
  ASSERT_GT(crash, 0.0f) << "the bus never reached the crash volume";
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 0.3f);
  EXPECT_TRUE(Active("CrashVolume/PCamera"));
  EXPECT_FALSE(Active("Main Camera"));
  EXPECT_TRUE(Active("CrashVolume/particles"));
  // 0.5 s of game time to the fail, 2 more to the dialog: about 8.3 s of real time.
  const float dialog = RunUntil([&] { return Active("GameFailDialog"); }, 15.0f);
  EXPECT_NEAR(dialog, 2.5f / 0.3f, 0.2f);
  EXPECT_FLOAT_EQ(bl::Time::timeScale, 0.3f) << "still in slow motion behind the dialog";
  EXPECT_TRUE(Active("CrashVolume/PCamera"));
  bl::ui::UiAutomation::Release(Obj("SetRaceInputdown"), 1, &why);
}

TEST_F(CareerLevel1, LeavingTheRoadIntoThePondFailsTheLevelAtOnce) {
  LoadLevel1();
  Tap("OkButtonClicked");
  Tap("startEngin");
  // Off the road beside the S-bend, heading for the water.
  GameObject& bus = Bus();
  const bl::Transform& pond = Obj("FailVolume").transform();
  bus.transform().setPosition(pond.TransformPoint({-20.0f, 0.0f, 0.0f}) + glm::vec3(0, 1.15f, 0));
  bus.transform().setRotation(pond.rotation() * bl::EulerToQuat({0, 90.0f, 0}));
  std::string why;
  ASSERT_TRUE(bl::ui::UiAutomation::Press(Obj("SetRaceInputdown"), 1, &why)) << why;
  const float failed = RunUntil([&] { return Controller().endUnderway(); }, 20.0f);
  ASSERT_GT(failed, 0.0f) << "the bus never reached the water";
  EXPECT_TRUE(Obj("failImg").GetComponent<bl::ui::Image>()->enabled()) << "failed, not won";
  Seconds(2.1f);
  EXPECT_TRUE(Active("GameFailDialog"));
  bl::ui::UiAutomation::Release(Obj("SetRaceInputdown"), 1, &why);
}

TEST_F(CareerLevel1, AResetAfterARespawnCheckpointPutsTheBusThere) {
  LoadLevel1();
  Autopilot(true);
  // The respawn flags 410 m along the route, after the bend and before the second junction.
  GameObject* flags = nullptr;
  for (GameObject* c : {GameObject::FindPath("Checkpoints")}) {
    for (int i = 0; i < c->transform().childCount(); ++i) {
      GameObject& o = c->transform().GetChild(i)->gameObject();
      if (o.name() == "RespawnCheckpoint" && o.transform().position().x > 20.0f && !flags)
        flags = &o;
    }
  }
  ASSERT_NE(flags, nullptr);
  const glm::vec3 at = flags->transform().position();
  ASSERT_GT(RunUntil([&] { return glm::length(RsetScript::chkPointP - at) < 1e-3f; }, 80.0f), 0.0f);
  Seconds(4.0f);
  Autopilot(false);
  GameObject& bus = Bus();
  EXPECT_GT(glm::length(bus.transform().position() - at), 20.0f) << "driven on past it";

  // A finger on the reset button for a frame.
  std::string why;
  ASSERT_TRUE(bl::ui::UiAutomation::Press(Obj("RsetDown"), 1, &why)) << why;
  Step(1);
  ASSERT_TRUE(bl::ui::UiAutomation::Release(Obj("RsetDown"), 1, &why)) << why;
  Step(1);
  EXPECT_LT(glm::length(bus.transform().position() - at), 0.05f);
  EXPECT_NEAR(bl::DeltaAngle(bus.transform().eulerAngles().y, flags->transform().eulerAngles().y),
              0.0f, 0.5f);
  EXPECT_TRUE(bus.GetComponent<bl::Rigidbody>()->isKinematic()) << "held still for a moment";
  Seconds(0.6f);
  EXPECT_FALSE(bus.GetComponent<bl::Rigidbody>()->isKinematic());
  // Released on its wheels at the checkpoint: it settles and stays there.
  Seconds(2.0f);
  EXPECT_LT(glm::length(bus.transform().position() - at), 0.3f);
  EXPECT_NEAR(bus.transform().up().y, 1.0f, 0.01f);
}

}  // namespace
}  // namespace e2e
