/*
 * Puts a self-driving car on flat ground, gives it a route and a target speed, and steps the
 * physics while measuring where it goes and how fast. The driver is added to a vehicle that has
 * already settled on its wheels, and it works that vehicle's inputs itself. The tests cover
 * following curves, slowing for bends, and stopping for solid obstacles, trigger volumes on chosen
 * layers and a set hold point. Where a stop is expected they also take away its cause and check
 * that the car moves on.
 */
#include <numbers>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/vehicle/AIDriver.h"
#include "vehicle/VehicleFixture.h"

namespace bl::test {
namespace {

// Counts the collisions its object takes part in.
class CollisionCounter : public Component {
 public:
  int hits = 0;
  void OnCollisionEnter(Collision&) override { ++hits; }
};

class AIDriverTest : public VehicleFixture {
 protected:
  // The vehicle is spawned and settled for two seconds before the driver is added, so the driver
  // starts from a standing car.
  AIDriver& Car(const std::string& name, glm::vec3 pos, float yaw) {
    WheeledVehicle& car = Spawn<WheeledVehicle>(name, VehicleTuning::Car(), pos, yaw);
    return car.gameObject().AddComponent<AIDriver>();
  }
  // Points run clockwise seen from above, from +Z towards +X: with 36 points, number 0 is (0, 0,
  // r) and number 9 is (r, 0, 0). The first point is not repeated at the end; the caller closes
  // the loop through SetRoute's second argument.
  static std::vector<glm::vec3> Circle(float radius, int points) {
    std::vector<glm::vec3> out;
    for (int i = 0; i < points; ++i) {
      const float a =
          2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
      out.push_back({radius * std::sin(a), 0, radius * std::cos(a)});
    }
    return out;
  }
};

TEST_F(AIDriverTest, LapsACircleWithoutLeavingTheRoad) {
  // 60 m radius, travelling clockwise seen from above: starts at (0, 0, 60) heading +X.
  AIDriver& ai = Car("Traffic", {0, 0, 60}, 90.0f);
  ai.SetRoute(Circle(60.0f, 36), true);
  ai.targetSpeed = 50 * kKmh;
  const Transform& t = ai.transform();
  float worst = 0.0f, fastest = 0.0f, travelled = 0.0f;
  glm::vec3 last = t.position();
  // Ends after 60 s or 1.1 laps, about 415 m, whichever comes first. One lap is about 377 m, so
  // passing takes an average above 6.3 m/s.
  for (int i = 0; i < StepsFor(60.0f) && travelled < 2.0f * 3.1416f * 60.0f * 1.1f; ++i) {
    Steps(1);
    const glm::vec3 p = t.position();
    travelled += glm::length(p - last);
    last = p;
    // The first 20 m are left out, so that pulling away does not count against lane keeping. The
    // error is the distance from the circle's centre less the 60 m radius, in the ground plane.
    if (travelled > 20.0f)
      worst = std::max(worst, std::abs(glm::length(glm::vec2(p.x, p.z)) - 60.0f));
    fastest = std::max(fastest, ai.GetComponent<WheeledVehicle>()->forwardSpeed());
  }
  EXPECT_GT(travelled, 2.0f * 3.1416f * 60.0f) << "a whole lap within a minute";
  EXPECT_LT(worst, 2.5f) << "stays within its lane of the road";
  EXPECT_GT(fastest, 8.0f);
  EXPECT_LT(fastest, 50 * kKmh + 0.5f);
}

TEST_F(AIDriverTest, SlowsForABend) {
  // 200 m straight north, then a sharp right turn of about 20 m radius.
  std::vector<glm::vec3> route = {{0, 0, 0}, {0, 0, 100}, {0, 0, 200}};
  // Six steps of 15 degrees round a centre at (20, 200) in x and z: the first point is about (0.7,
  // 205.2) and the last (20, 220), from where the route runs on along +X.
  for (int i = 1; i <= 6; ++i) {
    const float a = 0.5f * 3.1416f * static_cast<float>(i) / 6.0f;
    route.push_back({20.0f - 20.0f * std::cos(a), 0, 200.0f + 20.0f * std::sin(a)});
  }
  route.push_back({80, 0, 220});
  AIDriver& ai = Car("Car", {0, 0, 2}, 0.0f);
  ai.SetRoute(route, false);
  ai.targetSpeed = 80 * kKmh;
  auto* car = ai.GetComponent<WheeledVehicle>();
  // The bend speed starts far above what the car can reach, so if it never gets into the bend the
  // check below fails instead of passing unmeasured.
  float straight = 0.0f, bend = 100.0f;
  for (int i = 0; i < StepsFor(40.0f); ++i) {
    Steps(1);
    const glm::vec3 p = ai.transform().position();
    // The last 30 m before the bend are not counted, as the car may already be braking there. The
    // second window lies within the arc itself, between z = 205 and x = 15.
    if (p.z < 170) straight = std::max(straight, car->forwardSpeed());
    if (p.z > 205 && p.x < 15) bend = std::min(bend, car->forwardSpeed());
  }
  EXPECT_GT(straight, 18.0f);
  EXPECT_LT(bend, 9.0f);
  EXPECT_GT(ai.transform().position().x, 30.0f) << "made it round";
}

TEST_F(AIDriverTest, BrakesForAnObstacleAhead) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().setPosition({0, 1, 80});
  wall->AddComponent<BoxCollider>().setSize({8, 2, 1});
  auto& log = wall->AddComponent<CollisionCounter>();
  AIDriver& ai = Car("Car", {0, 0, 0}, 0.0f);
  ai.SetRoute({{0, 0, 0}, {0, 0, 100}, {0, 0, 300}}, false);
  ai.targetSpeed = 60 * kKmh;
  Steps(StepsFor(20.0f));
  // The position is the vehicle's origin, so 2.1 m is added to reach its front. The wall is 1 m
  // thick about z = 80, which puts its near face at 79.5.
  const float front = ai.transform().position().z + 2.1f;
  EXPECT_LT(front, 79.5f);
  EXPECT_GT(front, 70.0f) << "it got near before stopping";
  EXPECT_NEAR(ai.GetComponent<WheeledVehicle>()->forwardSpeed(), 0.0f, 0.1f);
  EXPECT_TRUE(ai.obstacleAhead());
  EXPECT_EQ(log.hits, 0);
  // The road clears: it drives on.
  wall->SetActive(false);
  Steps(StepsFor(5.0f));
  EXPECT_GT(ai.transform().position().z, 90.0f);
}

// A trigger volume across the road at z = 80 on layer 5, as a stop line is.
GameObject* StopVolume() {
  GameObject* line = GameObject::Create("Line");
  line->layer = 5;
  line->transform().setPosition({0, 1.5f, 80});
  auto& box = line->AddComponent<BoxCollider>();
  box.setSize({8, 3, 0.5f});
  box.setIsTrigger(true);
  return line;
}

TEST_F(AIDriverTest, StopsAtTriggerVolumesOfItsStopLayersOnly) {
  struct Case {
    const char* what;
    int stopLayers;
    bool stops;
  };
  // The volume stays on layer 5 throughout and only the driver's mask changes: bit 5 matches it,
  // while bit 6 and an empty mask do not.
  for (const Case& c : {Case{"a stop layer", 1 << 5, true}, Case{"another layer", 1 << 6, false},
                        Case{"no stop layers", 0, false}}) {
    SCOPED_TRACE(c.what);
    GameObject* line = StopVolume();
    AIDriver& ai = Car("Car", {0, 0, 0}, 0.0f);
    ai.SetRoute({{0, 0, 0}, {0, 0, 100}, {0, 0, 300}}, false);
    ai.targetSpeed = 50 * kKmh;
    ai.stopLayers = c.stopLayers;
    Steps(StepsFor(20.0f));
    const float front = ai.Nose().z;
    if (c.stops) {
      // The volume is 0.5 m deep about z = 80, so its near face is at 79.75.
      EXPECT_LT(front, 79.75f) << "short of the line";
      EXPECT_GT(front, 77.5f) << "close to it";
      EXPECT_NEAR(ai.GetComponent<WheeledVehicle>()->forwardSpeed(), 0.0f, 0.1f);
      EXPECT_TRUE(ai.stoppingAhead());
      EXPECT_FALSE(ai.obstacleAhead()) << "a volume is not an obstacle";
      // The volume switched off: it drives on.
      line->GetComponent<BoxCollider>()->setEnabled(false);
      Steps(StepsFor(6.0f));
      EXPECT_GT(ai.Nose().z, 90.0f);
    } else {
      EXPECT_GT(front, 120.0f) << "drove through";
    }
    // The next case builds its line and car in the same places, so both are destroyed and a step
    // is run first.
    Destroy(line);
    Destroy(&ai.gameObject());
    Steps(1);
  }
}

TEST_F(AIDriverTest, DrivesThroughAStopVolumeSwitchedOnTooLateToStopFor) {
  GameObject* line = StopVolume();
  auto* box = line->GetComponent<BoxCollider>();
  // Off during the approach, so the car comes up at speed with nothing to stop for.
  box->setEnabled(false);
  AIDriver& ai = Car("Car", {0, 0, 0}, 0.0f);
  ai.SetRoute({{0, 0, 0}, {0, 0, 100}, {0, 0, 300}}, false);
  ai.targetSpeed = 50 * kKmh;
  ai.stopLayers = 1 << 5;
  auto* car = ai.GetComponent<WheeledVehicle>();
  while (ai.Nose().z < 72.0f && ai.transform().position().z < 200.0f) Steps(1);
  // From z = 72 less than 7.75 m is left to the near face. Stopping from 10 m/s in that space
  // would take about 6.5 m/s² or more, so the speed is asserted first to make sure the stop really
  // is too late.
  ASSERT_GT(car->forwardSpeed(), 10.0f);
  box->setEnabled(true);
  float slowest = car->forwardSpeed();
  for (int i = 0; i < StepsFor(3.0f); ++i) {
    Steps(1);
    slowest = std::min(slowest, car->forwardSpeed());
  }
  EXPECT_GT(ai.Nose().z, 85.0f) << "went through";
  EXPECT_GT(slowest, 9.0f) << "without braking hard";
}

TEST_F(AIDriverTest, HeldShortOfAPointItWaitsUntilLetGo) {
  AIDriver& ai = Car("Car", {0, 0, 0}, 0.0f);
  ai.SetRoute({{0, 0, 0}, {0, 0, 100}, {0, 0, 300}}, false);
  ai.targetSpeed = 50 * kKmh;
  ai.HoldShortOf({0, 0, 60});
  // The hold is set before the car pulls away, and 15 s is enough to drive up, stop and still be
  // waiting.
  Steps(StepsFor(15.0f));
  EXPECT_LT(ai.Nose().z, 60.0f);
  EXPECT_GT(ai.Nose().z, 57.0f);
  EXPECT_NEAR(ai.GetComponent<WheeledVehicle>()->forwardSpeed(), 0.0f, 0.1f);
  ai.LetGo();
  Steps(StepsFor(5.0f));
  EXPECT_GT(ai.Nose().z, 70.0f);
  // A point already passed does not stop it.
  ai.HoldShortOf({0, 0, 60});
  const float before = ai.Nose().z;
  Steps(StepsFor(2.0f));
  EXPECT_GT(ai.Nose().z, before + 10.0f);
}

TEST_F(AIDriverTest, SwitchedOffItStopsDrivingItself) {
  AIDriver& ai = Car("Target", {0, 0, 0}, 0.0f);
  // The route runs on for 1000 m, so the car cannot be stopping because it has reached the end.
  ai.SetRoute({{0, 0, 0}, {0, 0, 500}, {0, 0, 1000}}, false);
  Steps(StepsFor(6.0f));
  auto* car = ai.GetComponent<WheeledVehicle>();
  ASSERT_GT(car->forwardSpeed(), 8.0f);
  ai.setEnabled(false);
  // Nobody sets inputs after the driver is switched off, so coming to rest within 5 s shows that
  // the vehicle is not left with its last throttle.
  Steps(StepsFor(5.0f));
  EXPECT_NEAR(car->forwardSpeed(), 0.0f, 0.05f);
  const glm::vec3 p = ai.transform().position();
  Steps(StepsFor(5.0f));
  EXPECT_LT(glm::length(ai.transform().position() - p), 0.05f);
}

}  // namespace
}  // namespace bl::test
