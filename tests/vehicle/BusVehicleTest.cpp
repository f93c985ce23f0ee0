/*
 * Drives the bus through whole manoeuvres and checks its behaviour against ranges: acceleration,
 * top speed, braking, coasting, turning, standing still and resetting. The inputs are steering,
 * throttle, brake and handbrake, in that order, and most tests set them again before every step.
 * Spawn lets a bus settle for two seconds before handing it over; one test builds the object by
 * hand instead, because the order in which its parts are added is what it checks. Further tests
 * cover the wheel visuals, a kinematic body, odd input values and trigger volumes.
 */
#include "platform/core/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "vehicle/VehicleFixture.h"

namespace bl::test {
namespace {

using BusVehicleTest = VehicleFixture;

TEST_F(BusVehicleTest, FeelsLikeABusWithFourAndSixWheels) {
  for (int wheels : {4, 6}) {
    SCOPED_TRACE(std::to_string(wheels) + " wheels");
    // The first bus is not removed, so x depends on the wheel count: 80 for four wheels and 120
    // for six. Starting at z = -900 leaves 2400 m of the ground ahead for the long run.
    BusVehicle& bus = Spawn("Bus" + std::to_string(wheels), VehicleTuning::Bus(wheels),
                            {static_cast<float>(wheels) * 20.0f, 0, -900});

    const float t50 = FullThrottleUntil(bus, 50 * kKmh, 30.0f);
    EXPECT_GE(t50, 8.0f);
    EXPECT_LE(t50, 15.0f);

    // 1000 m/s is out of reach, so this call simply runs for its 80 s limit. Ten more seconds must
    // then change the speed by less than 0.3 km/h, or the bus was still accelerating.
    FullThrottleUntil(bus, 1000.0f, 80.0f);
    const float top = bus.forwardSpeed();
    FullThrottleUntil(bus, 1000.0f, 10.0f);
    EXPECT_GE(top, 70 * kKmh);
    EXPECT_LE(top, 90 * kKmh);
    EXPECT_NEAR(bus.forwardSpeed(), top, 0.3f * kKmh) << "top speed is where it levels off";

    // Down to 50 km/h, then full brake.
    while (bus.forwardSpeed() > 50 * kKmh) {
      bus.SetInputs(0, 0, 1, 0);
      Steps(1);
    }
    const glm::vec3 from = bus.transform().position();
    for (int i = 0; i < StepsFor(10.0f) && bus.forwardSpeed() > 0.01f; ++i) {
      bus.SetInputs(0, 0, 1, 0);
      Steps(1);
    }
    // Stopping from 50 km/h (13.9 m/s) within 30 m means slowing by at least 3.2 m/s² on average.
    EXPECT_LT(glm::length(bus.transform().position() - from), 30.0f);
    EXPECT_LT(std::abs(bus.forwardSpeed()), 0.05f);

    // Lift off at 50 km/h: engine braking and rolling resistance slow it like a heavy vehicle,
    // gently, not like a brake.
    FullThrottleUntil(bus, 50 * kKmh, 30.0f);
    const glm::vec3 lift = bus.transform().position();
    while (bus.forwardSpeed() > 20 * kKmh) {
      bus.SetInputs(0, 0, 0, 0);
      Steps(1);
    }
    const float coasted = glm::length(bus.transform().position() - lift);
    // From 50 down to 20 km/h, 60 m would be a slowing of about 1.35 m/s² and 160 m about 0.5
    // m/s², so these bounds hold the coasting between the two.
    EXPECT_GT(coasted, 60.0f) << "coasting is not braking";
    EXPECT_LT(coasted, 160.0f) << "a released pedal slows the bus";

    // Full lock at 30 km/h, held for a full circle and more.
    FullThrottleUntil(bus, 30 * kKmh, 20.0f);
    float lowestUp = 1.0f;
    const float yaw0 = Yaw(bus.transform());
    float turned = 0.0f, lastYaw = yaw0;
    for (int i = 0; i < StepsFor(15.0f); ++i) {
      // Throttle goes on below 30 km/h and off above it, which holds the speed roughly steady
      // while the steering stays at full lock.
      bus.SetInputs(1, bus.forwardSpeed() < 30 * kKmh ? 1.0f : 0.0f, 0, 0);
      Steps(1);
      lowestUp = std::min(lowestUp, bus.transform().up().y);
      const float yaw = Yaw(bus.transform());
      // Yaw jumps at 180 degrees, so the difference is brought back into range before it is added
      // up: from 179 to -179 gives -358, which becomes 2. That lets the sum go past 360.
      float d = yaw - lastYaw;
      if (d > 180) d -= 360;
      if (d < -180) d += 360;
      turned += d;
      lastYaw = yaw;
    }
    // An up.y of 0.95 is a lean of about 18 degrees.
    EXPECT_GT(lowestUp, 0.95f) << "leans a little, never tips";
    EXPECT_GT(turned, 360.0f) << "positive steering turns right, all the way round";
    for (int w = 0; w < bus.wheelCount(); ++w) EXPECT_TRUE(bus.wheelOnGround(w)) << w;
  }
}

TEST_F(BusVehicleTest, StandsStillWithNoCreepOrJitter) {
  BusVehicle& bus = Spawn("Bus", VehicleTuning::Bus(), {0, 0, 0});
  Steps(StepsFor(4.0f));  // the drop onto its springs dies away
  const glm::vec3 p0 = bus.transform().position();
  const glm::quat r0 = bus.transform().rotation();
  float worstMove = 0.0f, worstSpeed = 0.0f;
  for (int i = 0; i < StepsFor(20.0f); ++i) {
    Steps(1);
    // The distance is taken from the start and not from the step before, so a slow creep adds up
    // over the 20 s and shows.
    worstMove = std::max(worstMove, glm::length(bus.transform().position() - p0));
    worstSpeed = std::max(worstSpeed, std::abs(bus.forwardSpeed()));
  }
  EXPECT_LT(worstMove, 0.005f);
  EXPECT_LT(worstSpeed, 0.005f);
  // A quaternion and its negative are the same rotation, hence the absolute value. The bound
  // allows about half a degree of turn.
  EXPECT_GT(std::abs(glm::dot(bus.transform().rotation(), r0)), 0.99999f);
  EXPECT_NEAR(bus.transform().position().y, 1.14f, 0.05f) << "centre of mass height";
}

TEST_F(BusVehicleTest, ResetTurnsUprightKeepingHeadingLiftsAndStops) {
  BusVehicle& bus = Spawn("Bus", VehicleTuning::Bus(), {0, 0, 0});
  for (int i = 0; i < 100; ++i) {
    bus.SetInputs(1, 1, 0, 0);
    Steps(1);
  }
  // Knocked over: yawed 30 degrees, pitched and rolled, spinning and moving.
  auto* rb = bus.body();
  // Position and velocities are set straight on the body, so the state before the reset is known
  // exactly, whatever the drive above led to.
  rb->Teleport({5, 2, 7}, EulerToQuat({20, 30, 70}));
  rb->setVelocity({3, 4, 5});
  rb->setAngularVelocity({1, 2, 3});
  const glm::vec3 before = bus.transform().position();
  bus.Reset();
  // No step is run between the reset and these checks, so the new pose and the zero velocities
  // must be in place as soon as it returns.
  EXPECT_NEAR(bus.transform().position().x, before.x, 1e-4f);
  EXPECT_NEAR(bus.transform().position().y, before.y + 1.6f, 1e-4f);
  EXPECT_NEAR(bus.transform().position().z, before.z, 1e-4f);
  EXPECT_NEAR(bus.transform().up().y, 1.0f, 1e-5f);
  const glm::vec3 f = bus.transform().forward();
  // The heading is the direction of the forward vector in the ground plane; comparing that avoids
  // reading a yaw angle out of a tilted rotation.
  const glm::vec3 f0 = EulerToQuat({20, 30, 70}) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(std::atan2(f.x, f.z), std::atan2(f0.x, f0.z), 1e-4f) << "heading kept";
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(rb->angularVelocity(), glm::vec3(0.0f));
  // It drops back onto its wheels and stands.
  bus.SetInputs(0, 0, 0, 0);
  Steps(StepsFor(3.0f));
  EXPECT_GT(bus.transform().up().y, 0.999f);
  EXPECT_NEAR(bus.transform().position().y, 1.14f, 0.05f);
}

TEST_F(BusVehicleTest, WheelVisualsSpinAndSteer) {
  BusVehicle& bus = Spawn("Bus", VehicleTuning::Bus(), {0, 0, 0});
  std::vector<Transform*> wheels;
  for (int w = 0; w < bus.wheelCount(); ++w) {
    // The wheel objects are children of the bus, yet the checks below convert their world pose
    // into the bus's space, so its own settling and heading drop out.
    GameObject* o = GameObject::Create("Wheel" + std::to_string(w), &bus.gameObject());
    wheels.push_back(&o->transform());
    bus.SetWheelVisual(w, wheels.back());
  }
  bus.SetInputs(1, 0, 0, 0);
  // Half a second gives the steering time to turn; the front wheels' forward.x of 0.3 stands for
  // about 17 degrees.
  Steps(25);
  // Front wheels (0, 1) point right of the bus, rear ones straight.
  for (int w = 0; w < 4; ++w) {
    const glm::vec3 f = bus.transform().InverseTransformDirection(wheels[w]->forward());
    if (w < 2)
      EXPECT_GT(f.x, 0.3f) << w;
    else
      EXPECT_NEAR(f.x, 0.0f, 1e-3f) << w;
    EXPECT_TRUE(bus.wheelOnGround(w)) << "showing a wheel keeps its contact";
    const glm::vec3 local = bus.transform().InverseTransformPoint(wheels[w]->position());
    EXPECT_NEAR(std::abs(local.x), 1.05f, 0.01f) << w;
    EXPECT_NEAR(local.y, 0.55f - 1.14f, 0.05f) << "wheel centre one radius above ground";
  }
  // Rolling forwards, the top of a rear wheel moves forwards: it turns about its axle.
  bus.SetInputs(0, 1, 0, 0);
  // Taken relative to the bus, so that only the wheel's own turning is compared and not any
  // pitching of the body as it pulls away.
  const glm::quat r0 = glm::inverse(bus.transform().rotation()) * wheels[2]->rotation();
  // Only 0.1 s from a standstill: the comparison below holds for a small turn, but not once the
  // wheel has gone well round.
  Steps(5);
  const glm::quat r1 = glm::inverse(bus.transform().rotation()) * wheels[2]->rotation();
  const glm::vec3 top0 = r0 * glm::vec3(0, 1, 0), top1 = r1 * glm::vec3(0, 1, 0);
  EXPECT_GT(top1.z, top0.z);
}

TEST_F(BusVehicleTest, SettlesGentlyWhicheverComesFirstVehicleOrBody) {
  const VehicleTuning t = VehicleTuning::Bus();
  for (bool vehicleFirst : {true, false}) {
    SCOPED_TRACE(vehicleFirst ? "vehicle first" : "body first");
    GameObject* o = GameObject::Create("Bus");
    // The two cases stand 20 m apart, because the first bus is still there when the second is
    // built.
    o->transform().setPosition({vehicleFirst ? 0.0f : 20.0f, 1.15f, 0});
    BusVehicle* bus = vehicleFirst ? &o->AddComponent<BusVehicle>(t) : nullptr;
    WheeledVehicle::AddChassis(*o, t);
    if (!vehicleFirst) {
      Steps(StepsFor(1.0f));  // a bare box lying on the ground first
      bus = &o->AddComponent<BusVehicle>(t);
    }
    float highest = 0.0f;
    for (int i = 0; i < StepsFor(4.0f); ++i) {
      Steps(1);
      // The peak is tracked as well as the resting height, since a bus thrown up by its springs
      // could still come down to the right place.
      highest = std::max(highest, o->transform().position().y);
    }
    EXPECT_LT(highest, 1.3f);
    EXPECT_NEAR(o->transform().position().y, 1.14f, 0.03f);
    EXPECT_GT(o->transform().up().y, 0.999f);
    EXPECT_NEAR(bus->forwardSpeed(), 0.0f, 0.01f);
  }
}

TEST_F(BusVehicleTest, KinematicBusIsHeldAndDrivesAgainWhenReleased) {
  BusVehicle& bus = Spawn("Bus", VehicleTuning::Bus(), {0, 0, 0});
  bus.body()->setIsKinematic(true);
  const glm::vec3 p0 = bus.transform().position();
  for (int i = 0; i < 100; ++i) {
    // Full throttle is held while the body is kinematic, so the bus stays put because it is held
    // and not for want of drive.
    bus.SetInputs(0, 1, 0, 0);
    Steps(1);
  }
  EXPECT_LT(glm::length(bus.transform().position() - p0), 1e-4f);
  bus.body()->setIsKinematic(false);
  // Three seconds of the same throttle must now move it over 2 m, so being held has not left the
  // vehicle stuck.
  for (int i = 0; i < 150; ++i) {
    bus.SetInputs(0, 1, 0, 0);
    Steps(1);
  }
  EXPECT_GT(bus.transform().position().z - p0.z, 2.0f);
}

TEST_F(BusVehicleTest, InputsAreClampedAndNotANumberCountsAsZero) {
  BusVehicle& bus = Spawn("Bus", VehicleTuning::Bus(), {0, 0, 0});
  // Steering and throttle are limited to -1 to 1, brake and handbrake to 0 to 1, and the values
  // can be read back without a step. NAN becomes 0.
  bus.SetInputs(5, NAN, -2, 3);
  EXPECT_EQ(bus.steerInput(), 1.0f);
  EXPECT_EQ(bus.throttleInput(), 0.0f);
  EXPECT_EQ(bus.brakeInput(), 0.0f);
  EXPECT_EQ(bus.handbrakeInput(), 1.0f);
  // Infinity is treated like NAN and gives 0; it is not limited to 1 as the handbrake value 3 was
  // above.
  bus.SetInputs(-7, -7, 0.5f, INFINITY);
  EXPECT_EQ(bus.steerInput(), -1.0f);
  EXPECT_EQ(bus.throttleInput(), -1.0f);
  EXPECT_EQ(bus.brakeInput(), 0.5f);
  EXPECT_EQ(bus.handbrakeInput(), 0.0f);
}

TEST_F(BusVehicleTest, TriggerVolumesDoNotLiftTheWheels) {
  // A bay volume around the wheels: rays pass through it to the road.
  GameObject* bay = GameObject::Create("Bay");
  auto& box = bay->AddComponent<BoxCollider>();
  box.setSize({10, 2, 20});
  box.setIsTrigger(true);
  BusVehicle& bus = Spawn("Bus", VehicleTuning::Bus(), {0, 0, 0});
  Steps(StepsFor(3.0f));
  for (int w = 0; w < bus.wheelCount(); ++w) EXPECT_TRUE(bus.wheelOnGround(w)) << w;
  // The same height as on the bare road, which shows the wheels rest on the ground and not on the
  // volume.
  EXPECT_NEAR(bus.transform().position().y, 1.14f, 0.05f);
}

}  // namespace
}  // namespace bl::test
