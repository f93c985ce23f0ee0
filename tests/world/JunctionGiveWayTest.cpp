#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/vehicle/AIDriver.h"
#include "vehicle/VehicleFixture.h"
#include "world/JunctionGiveWay.h"

namespace world_test {
namespace {

using bl::AIDriver;
using bl::GameObject;
using bl::test::kKmh;

// Counts the collisions its car has with other cars.
class CarKnocks : public bl::Component {
 public:
  int hits = 0;
  void OnCollisionEnter(bl::Collision& c) override {
    if (c.gameObject && c.gameObject->GetComponentInParent<AIDriver>()) ++hits;
  }
};

// Cars keeping to the right of two streets crossing at a 14 m square at the origin.
class JunctionGiveWayTest : public bl::test::VehicleFixture {
 protected:
  struct Way {
    glm::vec2 from;  // where the car starts, heading for the square
    float yaw;
  };
  // From the south, west, north and east, 1.75 m right of each centre line.
  static Way From(char side, float distance) {
    switch (side) {
      case 'S':
        return {{1.75f, -distance}, 0.0f};
      case 'W':
        return {{-distance, -1.75f}, 90.0f};
      case 'N':
        return {{-1.75f, distance}, 180.0f};
      default:
        return {{distance, 1.75f}, 270.0f};
    }
  }
  // Spawns every car first and only then lets them drive, so that they set off together.
  std::vector<AIDriver*> Cars(const std::vector<Way>& ways) {
    std::vector<bl::WheeledVehicle*> bodies;
    for (size_t i = 0; i < ways.size(); ++i)
      bodies.push_back(
          &Spawn<bl::WheeledVehicle>("Car" + std::to_string(i), bl::VehicleTuning::Car(),
                                     {ways[i].from.x, 0, ways[i].from.y}, ways[i].yaw));
    std::vector<AIDriver*> cars;
    for (size_t i = 0; i < ways.size(); ++i) {
      GameObject& o = bodies[i]->gameObject();
      auto& ai = o.AddComponent<AIDriver>();
      const glm::vec3 p = o.transform().position();
      const glm::vec3 f = o.transform().forward();
      ai.SetRoute({p, p + f * 100.0f, p + f * 400.0f}, false);
      ai.targetSpeed = 40 * kKmh;
      knocks_.push_back(&o.AddComponent<CarKnocks>());
      cars.push_back(&ai);
    }
    return cars;
  }
  JunctionGiveWay& GiveWay(const std::vector<AIDriver*>& cars) {
    auto& g = GameObject::Create("GiveWay")->AddComponent<JunctionGiveWay>();
    g.half = 7.0f;
    g.cars = cars;
    return g;
  }
  // The car's nose is beyond the square, `past` metres on.
  static bool Across(const AIDriver* car, const Way& w, float past) {
    const glm::vec3 n = car->Nose();
    const glm::vec2 heading{std::sin(glm::radians(w.yaw)), std::cos(glm::radians(w.yaw))};
    return glm::dot(glm::vec2(n.x, n.z), heading) > 7.0f + past;
  }
  int Knocks() const {
    int n = 0;
    for (const CarKnocks* k : knocks_) n += k->hits;
    return n;
  }
  std::vector<CarKnocks*> knocks_;
};

TEST_F(JunctionGiveWayTest, TwoCarsOnCrossingStreetsTakeTurns) {
  const std::vector<Way> ways = {From('S', 60.0f), From('W', 60.0f)};
  struct Case {
    const char* what;
    bool giveWay;
  };
  // Without give-way the fixture's two cars meet in the square: it shows what the rule prevents.
  for (const Case& c : {Case{"without give-way", false}, Case{"with give-way", true}}) {
    SCOPED_TRACE(c.what);
    knocks_.clear();
    const std::vector<AIDriver*> cars = Cars(ways);
    JunctionGiveWay* g = c.giveWay ? &GiveWay(cars) : nullptr;
    float closest = 1e9f;
    bool bothWaited = true;
    for (int i = 0; i < StepsFor(25.0f); ++i) {
      Steps(1);
      closest = std::min(
          closest, glm::length(cars[0]->transform().position() - cars[1]->transform().position()));
      if (g) bothWaited = bothWaited && g->Waiting(cars[0]) && g->Waiting(cars[1]);
    }
    if (!c.giveWay) {
      EXPECT_GT(Knocks(), 0);
    } else {
      EXPECT_EQ(Knocks(), 0);
      EXPECT_GT(closest, 4.0f);
      EXPECT_FALSE(bothWaited) << "one of them went";
      for (size_t k = 0; k < cars.size(); ++k)
        EXPECT_TRUE(Across(cars[k], ways[k], 30.0f)) << "car " << k << " got across";
      bl::Destroy(&g->gameObject());
    }
    for (AIDriver* car : cars) bl::Destroy(&car->gameObject());
    Steps(1);
  }
}

TEST_F(JunctionGiveWayTest, CarsFromEveryWayAllGetAcross) {
  // Four at once and a second one behind the first: whoever waits gets its turn. The two from
  // the south and north come first, and cross together.
  const std::vector<Way> ways = {From('S', 50.0f), From('W', 53.0f), From('N', 51.0f),
                                 From('E', 55.0f), From('S', 64.0f)};
  const std::vector<AIDriver*> cars = Cars(ways);
  JunctionGiveWay& g = GiveWay(cars);
  bool oppositeTogether = false;
  for (int i = 0; i < StepsFor(45.0f); ++i) {
    Steps(1);
    oppositeTogether = oppositeTogether || (g.Holds(cars[0]) && g.Holds(cars[2]));
  }
  EXPECT_EQ(Knocks(), 0);
  for (size_t k = 0; k < cars.size(); ++k)
    EXPECT_TRUE(Across(cars[k], ways[k], 30.0f)) << "car " << k << " got across";
  EXPECT_TRUE(oppositeTogether);
}

TEST_F(JunctionGiveWayTest, TheBusInTheSquareHoldsCrossingTraffic) {
  GameObject* bus = GameObject::Create("Bus");
  bus->transform().setPosition({0, 1.5f, -1.75f});
  bus->transform().setEulerAngles({0, 90, 0});  // across the square, eastbound
  const Way w = From('S', 50.0f);
  const std::vector<AIDriver*> cars = Cars({w});
  JunctionGiveWay& g = GiveWay(cars);
  g.buses = {bus};
  Steps(StepsFor(12.0f));
  EXPECT_TRUE(g.Waiting(cars[0]));
  EXPECT_LT(cars[0]->Nose().z, -7.0f - JunctionGiveWay::kWaitBack + 0.3f) << "short of the square";
  bus->transform().setPosition({60, 1.5f, -1.75f});  // it drives on
  Steps(StepsFor(8.0f));
  EXPECT_TRUE(Across(cars[0], w, 20.0f));
}

}  // namespace
}  // namespace world_test
