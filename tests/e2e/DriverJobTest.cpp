#include <cmath>
#include <string>

#include "LevelFaultsFixture.h"
#include "gameplay/RouteProgress.h"
#include "gameplay/complete1.h"
#include "platform/vehicle/BusVehicle.h"
#include "world/BayLogic.h"
#include "world/ParkingPositionScript.h"

namespace e2e {
namespace {

using bl::GameObject;

// The driver's job on the real level 1: the stops, the bays.
class DriverJob : public LevelFaultsFixture {
 protected:
  ParkingPositionScript& Bay() { return *GameObject::FindObjectOfType<ParkingPositionScript>(); }
  // Where the bus stands along the first stop's bay, from its spot (negative: short of it).
  float AlongBay() { return Bay().transform().InverseTransformPoint(BusAt()).z; }
  float Speed() { return Physics().forwardSpeed(); }
  // Puts the bus in the first stop's bay, at its entry (11 m short of the spot, clear of the
  // kerb's taper), rolling along it at `speed` m/s.
  void RollIntoTheBay(float speed) {
    const bl::Transform& bay = Bay().transform();
    PlaceBus(bay.TransformPoint({-0.3f, 0.0f, -11.0f}), bay.rotation());
    Step(20);
    Bus().GetComponent<bl::Rigidbody>()->setVelocity(bay.forward() * speed);
  }
};

TEST_F(DriverJob, DrivingPastTheStopsToTheFinishDoesNotCompleteTheLevel) {
  StartDriving();
  // On the last straight, before its counted gate, with both stops unserved.
  const glm::vec3 finish = Obj("Finish").transform().position();
  const glm::vec3 gate = Obj("Checkpoints").transform().GetChild(5)->position();
  const glm::vec3 along = glm::normalize(glm::vec3(finish.x - gate.x, 0.0f, finish.z - gate.z));
  PlaceBus(gate - along * 15.0f, bl::LookRotation(along));
  Press("SetRaceInputdown");
  const float reached = RunUntil(
      [&] { return glm::dot(BusAt() - finish, along) > 10.0f || Controller().endUnderway(); },
      90.0f);
  Release("SetRaceInputdown");
  ASSERT_GT(reached, 0.0f) << "the bus never got past the finish";
  EXPECT_GE(complete1::chkpoint, 1) << "the counted gate on the way was passed";
  EXPECT_EQ(RouteProgress::stopsToServe, 2);
  EXPECT_EQ(RouteProgress::stopsServed, 0);
  Seconds(3.0f);
  EXPECT_FALSE(Controller().endUnderway()) << "the finish ignored a bus that skipped its stops";
  EXPECT_FALSE(Active("GameCompleteDialog"));
}

TEST_F(DriverJob, RollingThroughABayAt20KmhDoesNotLockTheBus) {
  StartDriving();
  RollIntoTheBay(20.0f / 3.6f);
  float entered = -1.0f;
  ASSERT_GT(RunUntil(
                [&] {
                  if (entered < 0.0f && Bay().inParkingPosition()) entered = Speed();
                  return AlongBay() > 15.0f || Bay().parked();
                },
                30.0f),
            0.0f);
  EXPECT_GT(entered * 3.6f, 17.0f) << "rolled over the bay at about 20 km/h";
  EXPECT_FALSE(Bay().parked()) << "no lock for a bus that did not stop";
  EXPECT_GT(Speed() * 3.6f, 15.0f) << "nothing stopped the bus dead";
  EXPECT_EQ(Stderr(), "");
}

TEST_F(DriverJob, StoppingInTheBayLocksTheBusWhereItStopped) {
  StartDriving();
  RollIntoTheBay(4.0f);
  // Brake for the spot as a driver would: the brake pedal, let go once the bus stands.
  ASSERT_GT(RunUntil([&] { return AlongBay() > -2.0f; }, 30.0f), 0.0f);
  Press("SetReverseInputdown");
  ASSERT_GT(RunUntil([&] { return Speed() < 0.2f; }, 10.0f), 0.0f);
  Release("SetReverseInputdown");
  const glm::vec3 stopped = BusAt();
  EXPECT_LT(std::abs(AlongBay()), 2.0f) << "stopped inside the markings";
  const float locked = RunUntil([&] { return Bay().parked(); }, 3.0f);
  ASSERT_GT(locked, 0.0f) << "the bay never filled for a bus standing in it";
  EXPECT_LT(locked, 1.5f) << "a second of standing fills it";
  const glm::vec3 now = BusAt();
  EXPECT_LE(glm::length(glm::vec2(now.x - stopped.x, now.z - stopped.z)),
            world::bay::kMostNudge + 0.1f)
      << "the lock squares the bus where it stands, it does not jump it";
  EXPECT_TRUE(Active("OpenGateButton"));
  EXPECT_EQ(Stderr(), "");
}

}  // namespace
}  // namespace e2e
