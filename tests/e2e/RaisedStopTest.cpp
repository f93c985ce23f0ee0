#include <gtest/gtest.h>

#include "e2e/CareerFixture.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/store/SettingsStore.h"

namespace e2e {
namespace {

using RaisedStop = CareerFixture;

// Hairpin Hill has a stop on a shelf 22 m up: the passengers, their walk's end, the bay's camera
// and everything else of a bay stand at the road's height there, not on the ground below.
TEST_F(RaisedStop, EveryPartOfABayStandsAtItsRoadsHeight) {
  bl::SettingsStore::SetInt(keys::CurrentMode, 1);
  bl::SettingsStore::SetInt(keys::CurrentLevelKey(1), 6);
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level6")) << bl::SceneManager::lastError();
  Step(1);
  float highest = 0.0f;
  const bl::Transform& stops = Obj("BusStops").transform();
  for (int i = 0; i < stops.childCount(); ++i) {
    bl::Transform* bay = stops.GetChild(i);
    const float road = bay->position().y;
    highest = std::max(highest, road);
    bl::ForEachInHierarchy(bay->gameObject(), [&](bl::GameObject& o) {
      const float above = o.transform().position().y - road;
      EXPECT_GE(above, -0.5f) << o.name() << " of " << bay->gameObject().name();
      EXPECT_LE(above, 8.0f) << o.name() << " of " << bay->gameObject().name();
      return true;
    });
  }
  EXPECT_GT(highest, 10.0f) << "a stop of the level stands up the hill";
}

}  // namespace
}  // namespace e2e
