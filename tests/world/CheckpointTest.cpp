/*
 * Exercises three kinds of checkpoint by jumping tagged bodies through trigger volumes and
 * stepping the world between jumps. A counted checkpoint raises ten separate static counters, a
 * respawn checkpoint stores a position and rotation in statics of RsetScript, and a path
 * checkpoint stores coordinates in its own statics. The tests read those statics and the active
 * state of the objects that the scripts hide. They step once after building the scene, before a
 * body enters, and the counters are cleared in that step.
 */
#include <array>
#include <ostream>

#include "WorldFixture.h"
#include "content/art/ClipNames.h"
#include "controls/RsetScript.h"
#include "gameplay/complete1.h"
#include "gameplay/complete10.h"
#include "gameplay/complete2.h"
#include "gameplay/complete3.h"
#include "gameplay/complete4.h"
#include "gameplay/complete5.h"
#include "gameplay/complete6.h"
#include "gameplay/complete7.h"
#include "gameplay/complete8.h"
#include "gameplay/complete9.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/MathUtil.h"
#include "world/CheckPointScript.h"
#include "world/ChkPointScript.h"
#include "world/ChkpointScriptPointer.h"

namespace world_test {
namespace {

using bl::GameObject;

std::array<int, 10> Counts() {
  return {complete1::chkpoint, complete2::chkpoint, complete3::chkpoint, complete4::chkpoint,
          complete5::chkpoint, complete6::chkpoint, complete7::chkpoint, complete8::chkpoint,
          complete9::chkpoint, complete10::chkpoint};
}

// Each chained assignment passes the same n along, so no counter keeps a value from before the
// call.
void SetCounts(int n) {
  complete1::chkpoint = complete2::chkpoint = complete3::chkpoint = complete4::chkpoint = n;
  complete5::chkpoint = complete6::chkpoint = complete7::chkpoint = complete8::chkpoint = n;
  complete9::chkpoint = complete10::chkpoint = n;
}

std::array<int, 10> All(int n) {
  std::array<int, 10> a;
  a.fill(n);
  return a;
}

class CheckpointTest : public WorldFixture {
 protected:
  // A bus (tagged as the scene tags it) waiting 20 m before the volumes at z = 0.
  GameObject* Bus(const std::string& tag) {
    return Body("bus-" + tag, tag, {0, 1.5f, -20}, {2.5f, 3.0f, 12.0f});
  }
  // The bus jumps instead of driving: it stands in the volume for three steps, then 30 m beyond
  // for three more. Leaving matters, because another pass needs a fresh entry.
  void Pass(GameObject* bus, float z = 0.0f) {
    bus->transform().setPosition({0, 1.5f, z});
    Step(3);
    bus->transform().setPosition({0, 1.5f, z + 30.0f});
    Step(3);
  }
  // A counted checkpoint; its `chkPoint` is its own object unless `other` is given.
  ChkpointScriptPointer& Counted(glm::vec3 pos, GameObject* other = nullptr) {
    // The volume is 4 m high, so raising its centre by 2 m stands it on the given ground point.
    GameObject* o = Volume("chkPoint", pos + glm::vec3(0, 2, 0), {8, 4, 2});
    auto& c = o->AddComponent<ChkpointScriptPointer>();
    c.chkPoint = other ? other : o;
    return c;
  }
  ChkPointScript& Respawn(glm::vec3 pos, float yaw, GameObject* parent = nullptr) {
    GameObject* o = Volume("Respawn", pos, {8, 4, 2}, parent);
    // Position and yaw are set as local values, so under a parent they are relative to it. With
    // the parent at z = 60 turned by 45 degrees, a yaw of 20 here becomes 65 in the world.
    o->transform().setLocalPosition(pos);
    o->transform().setLocalRotation(bl::EulerToQuat({0, yaw, 0}));
    auto& c = o->AddComponent<ChkPointScript>();
    c.chkp = GameObject::Create("chkp", o);
    return c;
  }
  // The sound is not handed to the checkpoint by the test; only the object's name is there to
  // connect them.
  GameObject* CollectionSound() {
    GameObject* o = GameObject::Create("CollectionSound");
    auto& s = o->AddComponent<bl::AudioSource>(art::clips::kChime, false, false);
    (void)s;
    return o;
  }
};

TEST_F(CheckpointTest, ACountedCheckpointClearsAllTenCountsAndRaisesThemByOne) {
  // Starting from 4 tells clearing and counting apart: without the clearing the pass would end at
  // 5, not 1.
  SetCounts(4);  // left by an earlier level of the run
  Counted({0, 0, 0});
  Step(1);
  EXPECT_EQ(Counts(), All(0));
  Pass(Bus("Bus 1"));
  EXPECT_EQ(Counts(), All(1)) << "every finish class counts, whatever the level";
}

struct Reentry {
  const char* name;
  bool own;   // chkPoint is the checkpoint itself
  int after;  // count after two passes
};

std::ostream& operator<<(std::ostream& os, const Reentry& r) {
  return os << r.name;
}

class CountedReentry : public CheckpointTest, public testing::WithParamInterface<Reentry> {};

// In the "own" case the first pass switches off the volume itself, so the second finds nothing to
// enter. In the "other" case only the flag is hidden and the volume stays on, so the count reaches
// 2.
TEST_P(CountedReentry, ACheckpointThatHidesItselfCountsOnce) {
  GameObject* flag = GameObject::Create("Flag");
  auto& c = Counted({0, 0, 0}, GetParam().own ? nullptr : flag);
  GameObject* bus = Bus("Bus 1");
  Step(1);
  Pass(bus);
  bus->transform().setPosition({0, 1.5f, -20});
  Step(3);
  Pass(bus);
  EXPECT_EQ(complete1::chkpoint, GetParam().after);
  EXPECT_FALSE(c.chkPoint->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, CountedReentry,
                         testing::Values(Reentry{"own", true, 1}, Reentry{"other", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckpointTest, ACountedCheckpointRingsTheCollectionSoundAndShowsTheFade) {
  GameObject* sound = CollectionSound();
  Counted({0, 0, 0});
  GameObject* bus = Bus("Bus 1");
  Step(1);
  ASSERT_FALSE(Controller().blackImage->activeSelf());
  EXPECT_FALSE(sound->GetComponent<bl::AudioSource>()->isPlaying());
  bus->transform().setPosition({0, 1.5f, 0});
  Step(2);
  EXPECT_TRUE(sound->GetComponent<bl::AudioSource>()->isPlaying());
  EXPECT_TRUE(Controller().blackImage->activeSelf());
}

TEST_F(CheckpointTest, OnlyTheBusTagCountsOrStoresARespawnPoint) {
  auto& counted = Counted({0, 0, 0});
  // The first pass ends at z = 30, short of this volume at z = 40, so the two checkpoints are met
  // one at a time.
  auto& respawn = Respawn({0, 2, 40}, 90.0f);
  Step(1);
  for (const char* tag : {"Player", "checkpoint", "passengers"}) {
    GameObject* body = Bus(tag);
    Pass(body);
    Pass(body, 40.0f);
    EXPECT_EQ(complete1::chkpoint, 0) << tag;
    EXPECT_TRUE(counted.gameObject().activeSelf()) << tag;
    EXPECT_TRUE(respawn.chkp->activeSelf()) << tag;
    EXPECT_FALSE(RsetScript::HasCheckpoint()) << tag;
    // The checkpoints are shared by all three tags, so a finished body is switched off before the
    // next one enters.
    body->SetActive(false);
  }
}

TEST_F(CheckpointTest, TheLastRespawnCheckpointPassedIsWhereTheResetGoes) {
  GameObject* street = GameObject::Create("Street");
  street->transform().setPosition({0, 0, 60});
  street->transform().setRotation(bl::EulerToQuat({0, 45.0f, 0}));
  auto& a = Respawn({0, 1.15f, 0}, 10.0f);
  // Under a turned parent: the stored rotation is the local one.
  auto& b = Respawn({0, 1.15f, 0}, 20.0f, street);
  GameObject* bus = Bus("Bus 1");
  Step(1);
  Pass(bus, 0.0f);
  EXPECT_FALSE(a.chkp->activeSelf());
  EXPECT_NEAR(glm::length(RsetScript::chkPointP - glm::vec3(0, 1.15f, 0)), 0.0f, 1e-4f);
  Pass(bus, 60.0f);
  EXPECT_FALSE(b.chkp->activeSelf());
  // The stored position is the world one, although the stored rotation is local.
  EXPECT_NEAR(glm::length(RsetScript::chkPointP - b.transform().position()), 0.0f, 1e-4f);
  const glm::quat local = bl::EulerToQuat({0, 20.0f, 0});
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(RsetScript::chkPointR, local)), 1.0f, 1e-5f);
  // World yaw 65 against local yaw 20 gives a dot product of about cos(22.5°) = 0.92, far enough
  // from 1 for the check above to tell them apart.
  EXPECT_GT(std::abs(glm::dot(b.transform().rotation(), local) - 1.0f), 1e-3f)
      << "the fixture's world and local rotations differ";
}

TEST_F(CheckpointTest, APathCheckpointHidesItsGuideAndKeepsTheMarkerPosition) {
  GameObject* path = GameObject::Create("checkpointpath");
  GameObject* marker = GameObject::Create("checkpointpos");
  // The marker stands away from the volume's centre, so the stored coordinates can only match if
  // they come from the marker.
  marker->transform().setPosition({3, 4, 5});
  GameObject* o = Volume("PathCheckpoint", {0, 2, 0}, {8, 4, 2});
  auto& c = o->AddComponent<CheckPointScript>();
  c.checkpointpath = path;
  c.checkpointpos = &marker->transform();
  Step(1);
  Pass(Bus("Bus 1"));
  EXPECT_TRUE(path->activeSelf()) << "the bus is not a guided body";
  EXPECT_EQ(CheckPointScript::x, 0.0f);
  Pass(Bus("checkpoint"));
  EXPECT_FALSE(path->activeSelf());
  EXPECT_EQ(glm::vec3(CheckPointScript::x, CheckPointScript::y, CheckPointScript::z),
            glm::vec3(3, 4, 5));
}

}  // namespace
}  // namespace world_test
