#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "CareerFixture.h"
#include "controls/VehicleStandardInput.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WheeledVehicle.h"
#include "world/JunctionSignals.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using Aspect = JunctionSignals::Aspect;

// Level 1 laid out as the small crossroads of tests/content/levels/lights.json: Main runs north
// through a junction at z = 157 with lights (its stop line northbound at z = 148.5), Cross runs
// east through it (its eastbound line at x = -8.5) with three cars.
class TrafficLightsTest : public CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    dir_ = fs::temp_directory_path() / ("busline-lights-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    fs::copy_file(std::string(BUSLINE_SOURCE_DIR) + "/tests/content/levels/lights.json",
                  dir_ / levelfile::LevelFiles::CareerFile(1),
                  fs::copy_options::overwrite_existing);
    levelfile::LevelFiles::SetDirectory(dir_.string());
    LoadLevel1();
    signals_ = bl::GameObject::FindObjectOfType<JunctionSignals>();
    ASSERT_NE(signals_, nullptr);
  }
  void TearDown() override {
    CareerFixture::TearDown();
    fs::remove_all(dir_);
  }
  // Puts the lights at a moment of their cycle: 0 Main turns green, 15 Cross does.
  void CycleAt(float t) { signals_->offset += t - signals_->CycleTime(); }
  float BusNose() { return Bus().transform().position().z + 6.0f; }
  float BusSpeed() { return std::abs(Bus().GetComponent<bl::WheeledVehicle>()->forwardSpeed()); }
  // The autopilot serves the stop at 100 and drives on towards the junction.
  void DriveToTheJunction() {
    Autopilot(true);
    ASSERT_GT(RunUntil([&] { return Bus().transform().position().z > 112.0f; }, 120.0f), 0.0f)
        << "the bus left the first stop";
  }

  fs::path dir_;
  JunctionSignals* signals_ = nullptr;
};

TEST_F(TrafficLightsTest, TheAutopilotWaitsAtRedAndGoesOnGreen) {
  DriveToTheJunction();
  CycleAt(15.0f);  // Main red for 15 s
  float closest = 0.0f, slowest = 100.0f;
  while (signals_->AspectOf(0) != Aspect::Green) {
    Step(1);
    closest = std::max(closest, BusNose());
    slowest = std::min(slowest, BusSpeed());
  }
  EXPECT_LT(closest, 148.5f) << "the bus stayed behind the line";
  EXPECT_GT(closest, 138.0f) << "it drew up to the line";
  EXPECT_LT(slowest, 0.3f) << "it stood";
  EXPECT_GT(RunUntil([&] { return BusNose() > 175.0f; }, 15.0f), 0.0f) << "it went on green";
  EXPECT_EQ(signals_->redRuns(), 0);
}

TEST_F(TrafficLightsTest, TheBusDrivesThroughRedAndIsWarned) {
  DriveToTheJunction();
  Autopilot(false);
  Step(1);         // the autopilot lets go of the pedals as it leaves
  CycleAt(20.0f);  // Main red for 10 s more
  // The player keeps the pedal down.
  auto* pedals = bl::GameObject::FindObjectOfType<VehicleStandardInput>();
  ASSERT_NE(pedals, nullptr);
  pedals->SetSteerInput(0.0f);
  pedals->SetRaceInputdown(1.0f);
  // and keeps to the middle of the lane, 1.75 m right of Main's centre line.
  float past = 0.0f;
  const auto keepLane = [&] {
    const bl::Transform& t = Bus().transform();
    pedals->SetSteerInput(
        std::clamp(0.3f * (1.75f - t.position().x) - 2.0f * t.forward().x, -1.0f, 1.0f));
    return BusNose() > past;
  };
  past = 151.0f;
  ASSERT_GT(RunUntil(keepLane, 15.0f), 0.0f) << "nothing held it";
  EXPECT_EQ(signals_->AspectOf(0), Aspect::Red);
  EXPECT_EQ(signals_->redRuns(), 1);
  ASSERT_NE(signals_->warning, nullptr);
  EXPECT_TRUE(signals_->warning->gameObject().activeInHierarchy());
  EXPECT_EQ(signals_->warning->text, "Red light!");
  past = 175.0f;
  EXPECT_GT(RunUntil(keepLane, 10.0f), 0.0f) << "on through the junction";
  EXPECT_NEAR(Bus().transform().position().x, 1.75f, 0.5f);
  pedals->SetRaceInputup(0.0f);
  EXPECT_EQ(signals_->redRuns(), 1) << "one run, one warning";
}

TEST_F(TrafficLightsTest, TrafficStopsAtRedAndGoesOnGreen) {
  Tap("OkButtonClicked");
  // The eastbound car that comes to the junction first.
  bl::AIDriver* car = nullptr;
  ASSERT_GT(
      RunUntil(
          [&] {
            for (bl::AIDriver* c : bl::GameObject::FindObjectsOfType<bl::AIDriver>())
              if (c->transform().forward().x > 0.9f && c->Nose().x > -60.0f && c->Nose().x < -20.0f)
                car = c;
            return car != nullptr;
          },
          60.0f),
      0.0f);
  CycleAt(0.0f);  // Cross red for 15 s
  float furthest = -100.0f, slowest = 100.0f;
  while (signals_->AspectOf(1) != Aspect::Green) {
    Step(1);
    furthest = std::max(furthest, car->Nose().x);
    slowest = std::min(slowest, car->GetComponent<bl::WheeledVehicle>()->forwardSpeed());
  }
  EXPECT_LT(furthest, -8.5f) << "the car stayed behind the line";
  EXPECT_GT(furthest, -12.0f) << "it drew up to the line";
  EXPECT_LT(slowest, 0.3f);
  EXPECT_GT(RunUntil([&] { return car->Nose().x > 15.0f; }, 10.0f), 0.0f) << "it went on green";
}

}  // namespace
}  // namespace e2e
