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
  AIDriver& Car(const std::string& name, glm::vec3 pos, float yaw) {
    WheeledVehicle& car = Spawn<WheeledVehicle>(name, VehicleTuning::Car(), pos, yaw);
    return car.gameObject().AddComponent<AIDriver>();
  }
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
  for (int i = 0; i < StepsFor(60.0f) && travelled < 2.0f * 3.1416f * 60.0f * 1.1f; ++i) {
    Steps(1);
    const glm::vec3 p = t.position();
    travelled += glm::length(p - last);
    last = p;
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
  for (int i = 1; i <= 6; ++i) {
    const float a = 0.5f * 3.1416f * static_cast<float>(i) / 6.0f;
    route.push_back({20.0f - 20.0f * std::cos(a), 0, 200.0f + 20.0f * std::sin(a)});
  }
  route.push_back({80, 0, 220});
  AIDriver& ai = Car("Car", {0, 0, 2}, 0.0f);
  ai.SetRoute(route, false);
  ai.targetSpeed = 80 * kKmh;
  auto* car = ai.GetComponent<WheeledVehicle>();
  float straight = 0.0f, bend = 100.0f;
  for (int i = 0; i < StepsFor(40.0f); ++i) {
    Steps(1);
    const glm::vec3 p = ai.transform().position();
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

TEST_F(AIDriverTest, SwitchedOffItStopsDrivingItself) {
  AIDriver& ai = Car("Target", {0, 0, 0}, 0.0f);
  ai.SetRoute({{0, 0, 0}, {0, 0, 500}, {0, 0, 1000}}, false);
  Steps(StepsFor(6.0f));
  auto* car = ai.GetComponent<WheeledVehicle>();
  ASSERT_GT(car->forwardSpeed(), 8.0f);
  ai.setEnabled(false);
  Steps(StepsFor(5.0f));
  EXPECT_NEAR(car->forwardSpeed(), 0.0f, 0.05f);
  const glm::vec3 p = ai.transform().position();
  Steps(StepsFor(5.0f));
  EXPECT_LT(glm::length(ai.transform().position() - p), 0.05f);
}

}  // namespace
}  // namespace bl::test
