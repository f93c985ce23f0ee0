#include <vector>

#include "CareerFixture.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/AIDriver.h"

namespace e2e {
namespace {

class Traffic : public CareerFixture {};

// Five minutes of level 1's ring road: in every ten seconds each car covers ground, unless it
// saw something in its way then.
TEST_F(Traffic, EveryCarOfLevel1KeepsMovingForFiveMinutesUnlessBlocked) {
  LoadLevel1();
  Tap("OkButtonClicked");
  Controller().currentTime = 400.0f;  // the level runs on past its own clock
  const auto cars = bl::GameObject::FindObjectsOfType<bl::AIDriver>();
  ASSERT_EQ(cars.size(), 6u);
  std::vector<glm::vec3> from;
  for (auto* c : cars) from.push_back(c->transform().position());
  std::vector<bool> blocked(cars.size(), false);
  constexpr int kWindow = 600;  // frames: 10 s
  for (int f = 1; f <= 30 * kWindow; ++f) {
    Step(1);
    for (size_t i = 0; i < cars.size(); ++i) blocked[i] = blocked[i] || cars[i]->obstacleAhead();
    if (f % kWindow) continue;
    for (size_t i = 0; i < cars.size(); ++i) {
      const glm::vec3 p = cars[i]->transform().position();
      if (!blocked[i]) {
        EXPECT_GT(glm::length(p - from[i]), 50.0f)
            << cars[i]->gameObject().name() << " stood still at (" << p.x << ", " << p.z
            << ") " << f / 60 << " s in";
      }
      from[i] = p;
      blocked[i] = false;
    }
  }
}

}  // namespace
}  // namespace e2e
