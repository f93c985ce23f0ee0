#include <algorithm>
#include <vector>

#include "CareerFixture.h"
#include "content/levelfile/LevelFileRoundabout.h"
#include "content/levelfile/LevelFiles.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SettingsStore.h"
#include "platform/vehicle/AIDriver.h"
#include "world/RoundaboutGiveWay.h"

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
            << cars[i]->gameObject().name() << " stood still at (" << p.x << ", " << p.z << ") "
            << f / 60 << " s in";
      }
      from[i] = p;
      blocked[i] = false;
    }
  }
}

// Hairpin Hill's oncoming cars come down the hill and its climbing ones go up it: a car
// that took the road rising ahead for something in its way would stand at the foot.
TEST_F(Traffic, CarsDriveUpAndDownHairpinHill) {
  bl::SettingsStore::SetInt(keys::CurrentMode, 1);
  bl::SettingsStore::SetInt(keys::CurrentLevelKey(1), 6);
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level6")) << bl::SceneManager::lastError();
  Step(1);
  Tap("OkButtonClicked");
  // The file's cars: three round the ring, then the two on the hill road.
  std::vector<bl::AIDriver*> hill;
  for (auto* c : bl::GameObject::FindObjectsOfType<bl::AIDriver>())
    if (c->gameObject().name() == "TrafficCar:3" || c->gameObject().name() == "TrafficCar:4")
      hill.push_back(c);
  ASSERT_EQ(hill.size(), 2u);
  std::vector<glm::vec3> from;
  for (auto* c : hill) from.push_back(c->transform().position());
  std::string why;
  const auto data = levelfile::LevelFiles::Load(levelfile::LevelFiles::CareerFile(6), &why);
  ASSERT_TRUE(data) << why;
  const levelfile::Street& route = *data->FindStreet("Route");
  // Along a straight climb or descent nothing stands in their way (the bus waits at the
  // start, the two are far apart); in a hairpin a look ahead may meet the trees outside it.
  const auto onAStraightSlope = [&route](glm::vec3 p) {
    float best = 1e9f, at = 0.0f;
    for (float d = 0.0f; d <= route.length(); d += 2.0f) {
      const glm::vec2 q = route.At(d).position;
      const float e = glm::length(q - glm::vec2(p.x, p.z));
      if (e < best) best = e, at = d;
    }
    const levelfile::RoadPiece& piece =
        route.pieces[static_cast<size_t>(std::max(route.PieceAt(at), 0))];
    return piece.kind == levelfile::PieceKind::Straight && piece.rise != 0.0f &&
           at > piece.startDistance + 20.0f && at < piece.startDistance + piece.Length() - 35.0f;
  };
  bool sawASlope = false;
  for (int f = 0; f < 30 * 60; ++f) {
    Step(1);
    for (auto* c : hill) {
      const glm::vec3 p = c->transform().position();
      if (!onAStraightSlope(p)) continue;
      sawASlope = true;
      ASSERT_FALSE(c->obstacleAhead()) << c->gameObject().name() << " braked for the road at ("
                                       << p.x << ", " << p.y << ", " << p.z << ")";
    }
  }
  EXPECT_TRUE(sawASlope);
  for (size_t i = 0; i < hill.size(); ++i) {
    const glm::vec3 p = hill[i]->transform().position();
    EXPECT_GT(glm::length(p - from[i]), 120.0f)
        << hill[i]->gameObject().name() << " stood still at (" << p.x << ", " << p.y << ", " << p.z
        << ")";
    EXPECT_GT(std::abs(p.y - from[i].y), 4.0f)
        << hill[i]->gameObject().name() << " went neither up nor down the hill";
  }
}

// Roundabout Town's side streets loop round a block through a roundabout each, both ways:
// every car gets round its ring within two minutes (giving way to what circles towards it at
// a way in holds nobody for ever), and on a ring it circles with the island on its left
// whichever way it drives its street.
TEST_F(Traffic, RoundaboutTownsCarsGoRoundTheirRingsTheWayTrafficCircles) {
  bl::SettingsStore::SetInt(keys::CurrentMode, 1);
  bl::SettingsStore::SetInt(keys::CurrentLevelKey(1), 5);
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level5")) << bl::SceneManager::lastError();
  Step(1);
  Tap("OkButtonClicked");
  std::string why;
  const auto data = levelfile::LevelFiles::Load(levelfile::LevelFiles::CareerFile(5), &why);
  ASSERT_TRUE(data) << why;
  const std::vector<levelfile::Roundabout> rings = levelfile::Roundabouts(data->streets);
  ASSERT_EQ(rings.size(), 3u);
  const auto cars = bl::GameObject::FindObjectsOfType<bl::AIDriver>();
  ASSERT_EQ(cars.size(), 12u);
  // Seconds each car spent on a ring (between its island and outer kerb), and the way it went.
  std::vector<float> onRing(cars.size(), 0.0f);
  std::vector<int> clockwise(cars.size(), 0);
  const auto giveWay = bl::GameObject::FindObjectsOfType<RoundaboutGiveWay>();
  ASSERT_EQ(giveWay.size(), 3u);
  int waited = 0;
  for (int f = 0; f < 120 * 60; ++f) {
    Step(1);
    for (size_t i = 0; i < cars.size(); ++i) {
      const glm::vec3 p = cars[i]->transform().position();
      const glm::vec3 v = cars[i]->GetComponent<bl::Rigidbody>()->velocity();
      for (const RoundaboutGiveWay* g : giveWay) waited += g->Waiting(cars[i]) ? 1 : 0;
      for (const levelfile::Roundabout& r : rings) {
        const glm::vec2 rel = glm::vec2(p.x, p.z) - r.centre;
        if (glm::length(rel) < r.island + 1.0f || glm::length(rel) > r.radius - 1.0f) continue;
        onRing[i] += 1.0f / 60.0f;
        // Counter-clockwise seen from above (x east, z north) turns rel towards +90 degrees.
        if (rel.x * v.z - rel.y * v.x < -0.5f) ++clockwise[i];
      }
    }
  }
  // Some came up to a way in while a car circled towards it, and waited for it.
  EXPECT_GT(waited, 0);
  for (size_t i = 0; i < cars.size(); ++i) {
    EXPECT_GT(onRing[i], 1.0f) << cars[i]->gameObject().name() << " never got round a ring";
    EXPECT_EQ(clockwise[i], 0) << cars[i]->gameObject().name() << " went round a ring clockwise";
  }
}

}  // namespace
}  // namespace e2e
