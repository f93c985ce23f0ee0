/*
 * Drives a bus through separate steering and throttle setters, as on-screen buttons would, and
 * reads back the inputs it makes of them. A set value stays in force until it is changed, so the
 * tests set it once and then just step.
 */
#include "platform/vehicle/ButtonVehicle.h"
#include "vehicle/VehicleFixture.h"

namespace bl::test {
namespace {

using ButtonVehicleTest = VehicleFixture;

TEST_F(ButtonVehicleTest, ThrottleDrivesReverseBrakesThenBacksUp) {
  auto& bus = Spawn<ButtonVehicle>("Bus", VehicleTuning::Bus(), {0, 0, 0});
  bus.SetThrottle(1);
  Steps(StepsFor(5.0f));
  EXPECT_GT(bus.forwardSpeed(), 3.0f);
  EXPECT_EQ(bus.throttleInput(), 1.0f);

  // One reverse request has two phases: full brake while the bus rolls forwards, then negative
  // throttle once it has stopped.
  bus.SetThrottle(-1);
  Steps(1);
  EXPECT_EQ(bus.brakeInput(), 1.0f) << "still rolling forwards: the pedal brakes";
  EXPECT_EQ(bus.throttleInput(), 0.0f);
  float lowest = bus.forwardSpeed();
  for (int i = 0; i < StepsFor(8.0f); ++i) {
    Steps(1);
    lowest = std::min(lowest, bus.forwardSpeed());
  }
  EXPECT_LT(lowest, -1.0f) << "from a standstill it backs up";
  EXPECT_EQ(bus.throttleInput(), -1.0f);
}

TEST_F(ButtonVehicleTest, ValuesAreClampedWhenRead) {
  auto& bus = Spawn<ButtonVehicle>("Bus", VehicleTuning::Bus(), {0, 0, 0});
  struct Case {
    float steer, throttle;
    float steerIn, throttleIn;
  } cases[] = {{3, 4, 1, 1}, {-3, 0, -1, 0}, {0.5f, 0.25f, 0.5f, 0.25f}, {NAN, NAN, 0, 0}};
  // No case uses a negative throttle, which a bus rolling forwards would turn into braking.
  for (const Case& c : cases) {
    bus.SetSteering(c.steer);
    bus.SetThrottle(c.throttle);
    // The setters only store the value; the step turns it into inputs.
    Steps(1);
    EXPECT_EQ(bus.steerInput(), c.steerIn) << c.steer;
    EXPECT_EQ(bus.throttleInput(), c.throttleIn) << c.throttle;
  }
}

TEST_F(ButtonVehicleTest, SteeringRightTurnsRight) {
  auto& bus = Spawn<ButtonVehicle>("Bus", VehicleTuning::Bus(), {0, 0, 0});
  bus.SetThrottle(1);
  bus.SetSteering(1);
  Steps(StepsFor(4.0f));
  EXPECT_GT(Yaw(bus.transform()), 10.0f);
  EXPECT_GT(bus.transform().position().x, 0.5f);
  const float yaw = Yaw(bus.transform());
  bus.SetSteering(-1);
  Steps(StepsFor(2.0f));
  EXPECT_LT(Yaw(bus.transform()), yaw - 5.0f);
}

}  // namespace
}  // namespace bl::test
