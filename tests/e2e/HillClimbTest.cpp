#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "CareerFixture.h"
#include "content/bus/BusModelCatalog.h"
#include "gameplay/SettingsKeys.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SettingsStore.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The steepest road the level files allow, 10 % up for 20 m and down again, with a stop on
// the shelf at the top: every bus climbs it, holds its speed coming down, and pulls away from
// the stop.
class HillClimb : public CareerFixture, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    dir_ = fs::temp_directory_path() / ("busline-hill-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    fs::copy_file(std::string(BUSLINE_SOURCE_DIR) + "/tests/content/levels/steepest-hill.json",
                  dir_ / "career-01.json", fs::copy_options::overwrite_existing);
    levelfile::LevelFiles::SetDirectory(dir_.string());
  }
  void TearDown() override {
    CareerFixture::TearDown();
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_P(HillClimb, EveryBusDrivesOverTheSteepestHill) {
  bl::SettingsStore::SetInt(keys::SelectedBus, GetParam());
  bl::SettingsStore::SetInt(keys::CurrentMode, 1);
  bl::SettingsStore::SetInt(keys::CurrentLevelKey(1), 1);
  LoadLevel1();
  // The respawn point halfway up puts the bus back on its wheels: up the road, pitched to it.
  const bl::Transform& respawn = Obj("RespawnCheckpoint").transform();
  EXPECT_NEAR(respawn.forward().y, 0.1f / std::sqrt(1.01f), 1e-3f);
  EXPECT_NEAR(respawn.position().y, 10.0f + bus::BusModelData::kRestHeight, 0.05f);
  Autopilot(true);
  const bl::GameObject& bus = Obj("Vehicles/Truck" + std::to_string(GetParam()));
  const auto* body = bus.GetComponent<bl::Rigidbody>();
  ASSERT_NE(body, nullptr);
  float top = 0.0f, slowestUp = 100.0f, fastestDown = -1.0f;
  const float took = RunUntil(
      [&] {
        const glm::vec3 p = bus.transform().position();
        const float v = glm::length(body->velocity());
        top = std::max(top, p.y);
        // Halfway up and halfway down each slope, clear of the eases and the stop.
        if (p.z > 120.0f && p.z < 200.0f) slowestUp = std::min(slowestUp, v);
        if (p.z > 440.0f && p.z < 520.0f) fastestDown = std::max(fastestDown, v);
        return Active("GameCompleteDialog");
      },
      300.0f);
  std::printf("bus %d: %.1f m up, %.1f m/s at the slowest up, %.1f at the fastest down\n",
              GetParam(), top, slowestUp, fastestDown);
  EXPECT_GT(top, 20.5f) << "over the top";
  EXPECT_GT(slowestUp, 7.0f) << "the climb holds 25 km/h at least";
  EXPECT_LT(slowestUp, 100.0f) << "it went up the slope";
  EXPECT_LT(fastestDown, 13.5f) << "the brakes hold the cruise coming down";
  EXPECT_GT(fastestDown, 5.0f) << "it came down the slope, not crawling";
  ASSERT_GT(took, 0.0f) << "the bus did not finish; the autopilot stopped at "
                        << bl::GameObject::FindObjectOfType<autopilot::Autopilot>()->distance()
                        << " m";
}

INSTANTIATE_TEST_SUITE_P(Buses, HillClimb, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& i) {
                           return "Bus" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace e2e
