/*
 * Drives a bus forwards and then backwards, and checks that the speed in the settings store
 * matches the vehicle's own signed speed.
 */
#include "controls/BusSpeedStore.h"
#include "gameplay/SettingsKeys.h"
#include "vehicle/VehicleFixture.h"

namespace bl::test {
namespace {

using BusSpeedStoreTest = VehicleFixture;

TEST_F(BusSpeedStoreTest, StoresItsSignedForwardSpeedEveryStep) {
  BusVehicle& bus = Spawn("Bus", VehicleTuning::Bus(), {0, 0, 0});
  bus.gameObject().AddComponent<BusSpeedStore>();
  for (int i = 0; i < 100; ++i) {
    bus.SetInputs(0, 1, 0, 0);
    Steps(1);
    // Compared after each single step, so a value lagging one step behind would fail.
    ASSERT_FLOAT_EQ(SettingsStore::GetFloat(keys::BusSpeed, -99.0f), bus.forwardSpeed());
  }
  EXPECT_GT(bus.forwardSpeed(), 1.0f);
  for (int i = 0; i < StepsFor(10.0f); ++i) {
    // Full brake while rolling faster than 0.1, then reverse throttle with the brake off.
    bus.SetInputs(0, bus.forwardSpeed() > 0.1f ? 0.0f : -1.0f,
                  bus.forwardSpeed() > 0.1f ? 1.0f : 0.0f, 0);
    Steps(1);
  }
  EXPECT_LT(bus.forwardSpeed(), -1.0f) << "drives backwards";
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat(keys::BusSpeed, 0.0f), bus.forwardSpeed());
}

}  // namespace
}  // namespace bl::test
