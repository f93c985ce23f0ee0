/*
 * Checks a hurdle that is raised to catch cars, a volume that fails the level when a target
 * escapes through it, and stacks that break into loose parts. A shared fixture builds the lowered
 * hurdle, links a kill collider to the controller and sets a target of three catches; the other
 * two fixtures add their object to that scene. Many checks call the collision or trigger handler
 * directly, so that the moment of contact is exact, and then let time run to see the delayed
 * result. Others go through real contacts. Hurdle travel is counted in frames, while the results
 * of a catch are timed in seconds.
 */
#include <cmath>

#include "WorldFixture.h"
#include "gameplay/GameplayLookup.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIDriver.h"
#include "world/DestroyScript.h"
#include "world/HurdleAnim.h"
#include "world/kineticScript.h"

namespace world_test {
namespace {

using bl::GameObject;

// Away from the placeholder level's road.
const glm::vec3 kSite{300.0f, 0.0f, 300.0f};

class DestructionWorld : public WorldFixture {
 protected:
  GameObject* base = nullptr;
  HurdleAnim* hurdle = nullptr;
  GameObject* kill = nullptr;

  // The world fixture comes first because the controller is used further down. The closing step
  // lets the new scripts run once before a test touches them.
  void SetUp() override {
    WorldFixture::SetUp();
    base = GameObject::Create("HurdleBase");
    base->transform().setPosition(kSite + glm::vec3(0, 1.25f, 0));
    GameObject* h = GameObject::Create("Hurdle", base);
    // The x and z offsets are not zero, so a movement that overwrote them instead of changing only
    // y would show.
    h->transform().setLocalPosition({0.5f, HurdleAnim::kLowered, -0.25f});
    h->AddComponent<bl::BoxCollider>().setSize({8.0f, 1.0f, 0.5f});
    auto& rb = h->AddComponent<bl::Rigidbody>();
    rb.setIsKinematic(true);
    hurdle = &h->AddComponent<HurdleAnim>();
    kill = GameObject::Create("killCollider");
    Controller().killCollider = kill;
    GameplayScript::totalcount = 3;
    Step(1);
  }

  // The height is local to the base, so the base's own 1.25 m does not enter into the expected
  // numbers.
  float Height() const { return hurdle->transform().localPosition().y; }
  std::string Count() { return Controller().CountText->text; }

  // A car as the scene makes one: the body on the root, the collider two levels down.
  GameObject* Car(const std::string& name, const std::string& tag, glm::vec3 pos) {
    GameObject* car = GameObject::Create(name);
    car->setTag(tag);
    car->transform().setPosition(pos);
    auto& rb = car->AddComponent<bl::Rigidbody>();
    rb.setIsKinematic(true);
    rb.setUseGravity(false);
    car->AddComponent<bl::AIDriver>();
    // The inner call runs first and hangs Chassis under the car, then Shell goes under Chassis.
    // The fail volume's tests depend on this depth, as the tag is found on the collider's
    // grandparent.
    GameObject* shell = GameObject::Create("Shell", GameObject::Create("Chassis", car));
    shell->AddComponent<bl::BoxCollider>().setSize({1.7f, 1.0f, 4.2f});
    return car;
  }
  // Fills in the contact as physics would report it, with the root as the object and the nested
  // collider as the part touched, and calls the handler at once. No step runs, so only immediate
  // effects can be checked straight afterwards.
  void Hit(GameObject* car) {
    bl::Collision c;
    c.gameObject = car;
    c.rigidbody = car->GetComponent<bl::Rigidbody>();
    c.collider = car->GetComponentInChildren<bl::Collider>();
    hurdle->OnCollisionEnter(c);
  }
  bool Failed() { return gameplay::IsImageEnabled("failImg"); }
  bool Completed() { return gameplay::IsImageEnabled("completeImg"); }
};

TEST_F(DestructionWorld, RisesInTenthStepsAndRestsAtTheRaisedHeightTheFrameAfterPassingTheLimit) {
  ASSERT_FLOAT_EQ(Height(), -1.8f);
  Controller().HurdleBtnUp();
  float last = Height();
  int frames = 0;
  // The cap of 30 frames ends the loop if the hurdle never stops; the frame count below then
  // fails.
  while (HurdleAnim::isup && frames < 30) {
    Step(1);
    ++frames;
    const float y = Height();
    if (HurdleAnim::isup) {
      EXPECT_NEAR(y - last, 0.1f, 1e-4f) << "frame " << frames;
    } else {
      // Here `last` is still the height of the frame before, which must already have been past the
      // limit when the hurdle came to rest.
      EXPECT_GT(last, hurdle->limitUp) << "it stops only once past the limit";
      EXPECT_EQ(y, -0.8f) << "set exactly, not stepped";
    }
    last = y;
  }
  // From -1.8 to -0.8 is ten steps of 0.1. The extra frames leave room for rounding at the limit
  // and for the frame that sets the resting height.
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 12);
  const glm::vec3 p = hurdle->transform().localPosition();
  EXPECT_EQ(p.x, 0.5f);
  EXPECT_EQ(p.z, -0.25f);
  Step(5);
  EXPECT_EQ(Height(), -0.8f) << "idle: it stays";
}

// Four steps down from -0.8 give -1.2, and one step up gives -1.1. The new order must cancel the
// old one, or both flags would move the hurdle in the same frame.
TEST_F(DestructionWorld, UpWhileSinkingRisesAtOnceFromWhereItIs) {
  hurdle->transform().setLocalPosition({0.5f, -0.8f, -0.25f});
  Controller().HurdleBtnDown();
  Step(4);
  const float mid = Height();
  EXPECT_NEAR(mid, -1.2f, 1e-4f);
  Controller().HurdleBtnUp();
  Step(1);
  EXPECT_NEAR(Height(), mid + 0.1f, 1e-4f);
  EXPECT_FALSE(HurdleAnim::isdown);
}

TEST_F(DestructionWorld, MovesPerFrameEvenWhileTheClockIsStopped) {
  bl::Time::timeScale = 0.0f;
  Controller().HurdleBtnUp();
  Step(3);
  // Three frames of 0.1 from -1.8 give -1.5, although no scaled time has passed.
  EXPECT_NEAR(Height(), -1.5f, 1e-4f);
  // The time scale is a static, so it would outlast this test's own objects.
  bl::Time::timeScale = 1.0f;
}

// The waits of 1.4 s and then 0.2 s lie on either side of the 1.5 s delay. Losing the tag, the
// driver and the kill collider is checked before any time runs, so these must happen in the
// handler itself.
TEST_F(DestructionWorld, ACatchStopsTheCarCountsItAndHidesItAfterOneAndAHalfSeconds) {
  GameObject* car = Car("Target", "Player", kSite + glm::vec3(0, 1, -3));
  Hit(car);
  EXPECT_EQ(car->tag(), "Untagged");
  EXPECT_FALSE(car->GetComponent<bl::AIDriver>()->enabled());
  EXPECT_FALSE(kill->activeSelf());
  EXPECT_EQ(GameplayScript::currentCount, 1);
  EXPECT_EQ(Count(), "1/3");
  EXPECT_EQ(hurdle->lastCaught(), car);
  Hit(car);
  EXPECT_EQ(GameplayScript::currentCount, 1) << "the same car is not counted twice";
  Seconds(1.4f);
  EXPECT_TRUE(car->activeSelf());
  EXPECT_TRUE(hurdle->dealingWithCatch());
  Seconds(0.2f);
  EXPECT_FALSE(car->activeSelf());
  EXPECT_FALSE(hurdle->dealingWithCatch());
  EXPECT_FALSE(Completed());
  EXPECT_FALSE(Failed());
}

TEST_F(DestructionWorld, ASecondTargetWhileACatchIsDealtWithIsNeitherCountedNorStopped) {
  Hit(Car("First", "Player", kSite));
  Seconds(0.5f);
  GameObject* second = Car("Second", "Player", kSite + glm::vec3(0, 0, -6));
  Hit(second);
  EXPECT_EQ(GameplayScript::currentCount, 1);
  EXPECT_EQ(second->tag(), "Player");
  EXPECT_TRUE(second->GetComponent<bl::AIDriver>()->enabled());
  // Together with the 0.5 s above this makes 1.6 s since the first hit, just past the 1.5 s after
  // which the hurdle is free again.
  Seconds(1.1f);
  Hit(second);  // once the first is gone the hurdle takes the next
  EXPECT_EQ(GameplayScript::currentCount, 2);
  EXPECT_EQ(Count(), "2/3");
}

TEST_F(DestructionWorld, TheCountReadsTheControllersCounters) {
  // The total changes after the hurdle has already run a step with 3, so a value cached at start
  // would show "2/3".
  GameplayScript::totalcount = 4;
  for (int i = 0; i < 2; ++i) {
    Hit(Car("T" + std::to_string(i), "Player", kSite));
    // Waiting 1.6 s lets each catch finish; a hit before that would be ignored.
    Seconds(1.6f);
  }
  EXPECT_EQ(Count(), "2/4");
}

TEST_F(DestructionWorld, TheLastCatchCompletesAfterOneSecondAndTheCarStays) {
  GameplayScript::totalcount = 1;
  GameObject* car = Car("Only", "Player", kSite);
  Hit(car);
  EXPECT_EQ(Count(), "1/1");
  Seconds(0.9f);
  EXPECT_FALSE(Completed());
  Seconds(0.2f);
  EXPECT_TRUE(Completed());
  Seconds(2.0f);
  EXPECT_TRUE(car->activeSelf()) << "no DestroyObject after the last catch";
  EXPECT_TRUE(hurdle->dealingWithCatch());
  EXPECT_TRUE(Active("GameCompleteDialog"));
}

// The hurdle is still busy with the first car here. Being busy holds back further targets but not
// a public car, whose failure comes between 0.9 s and 1.1 s after its hit.
TEST_F(DestructionWorld, APublicCarFailsAfterOneSecondEvenDuringACatch) {
  Hit(Car("Target", "Player", kSite));
  GameObject* pub = Car("Public", "Public", kSite + glm::vec3(0, 0, -6));
  Hit(pub);
  EXPECT_FALSE(kill->activeSelf());
  EXPECT_EQ(pub->tag(), "Public");
  EXPECT_TRUE(pub->GetComponent<bl::AIDriver>()->enabled()) << "a public car is not stopped";
  Seconds(0.9f);
  EXPECT_FALSE(Failed());
  Seconds(0.2f);
  EXPECT_TRUE(Failed());
}

TEST_F(DestructionWorld, OtherTagsAreIgnored) {
  Hit(Car("Bus", "Bus 1", kSite));
  // 1.2 s is longer than the one second delay before completion or failure, so a wrongly started
  // one would have shown by now.
  Seconds(1.2f);
  EXPECT_EQ(GameplayScript::currentCount, 0);
  EXPECT_TRUE(kill->activeSelf());
  EXPECT_FALSE(Failed());
}

// A real contact: a body sliding into the kinematic hurdle is caught through the physics.
TEST_F(DestructionWorld, ASlidingTargetIsCaughtByTheRaisedHurdle) {
  hurdle->transform().setLocalPosition({0.5f, HurdleAnim::kRaised, -0.25f});
  // The car lines up with the hurdle in x, and their boxes overlap in height. Its front starts 5.9
  // m before the base and the hurdle's near face is 0.5 m before it, so at 10 m/s the gap of 5.4 m
  // closes in about 0.54 s, inside the second allowed.
  GameObject* car = Car("Target", "Player", kSite + glm::vec3(0.5f, 0.6f, -8));
  auto* rb = car->GetComponent<bl::Rigidbody>();
  // A kinematic body would not be carried along by its velocity or stopped by the hurdle, so this
  // car is made dynamic.
  rb->setIsKinematic(false);
  rb->setMass(1200.0f);
  rb->setVelocity({0, 0, 10});
  Seconds(1.0f);
  EXPECT_EQ(GameplayScript::currentCount, 1);
  EXPECT_EQ(car->tag(), "Untagged");
}

// A push given per collider instead of per body would make the second body about three times as
// fast as the first. The 25 percent tolerance allows for its parts being spread along z. The body
// 14 m away must stay at rest, which bounds the reach.
TEST_F(DestructionWorld, ExplosionPushesEachNearbyBodyOnce) {
  auto body = [&](const std::string& name, glm::vec3 at, int colliders) {
    GameObject* o = GameObject::Create(name);
    o->transform().setPosition(at);
    auto& rb = o->AddComponent<bl::Rigidbody>();
    rb.setMass(10.0f);
    rb.setUseGravity(false);
    for (int i = 0; i < colliders; ++i) {
      GameObject* part = GameObject::Create("Part" + std::to_string(i), o);
      part->transform().setLocalPosition({0.0f, 0.0f, 0.3f * static_cast<float>(i)});
      part->AddComponent<bl::SphereCollider>().setRadius(0.2f);
    }
    return &rb;
  };
  const glm::vec3 c = hurdle->transform().position();
  bl::Rigidbody* one = body("One", c + glm::vec3(4, 0, 0), 1);
  bl::Rigidbody* three = body("Three", c + glm::vec3(-4, 0, 0), 3);
  bl::Rigidbody* far = body("Far", c + glm::vec3(0, 0, 14), 1);
  Step(1);
  // No step follows, so the velocities read below are the push alone.
  hurdle->Explosion();
  const float a = glm::length(one->velocity());
  const float b = glm::length(three->velocity());
  EXPECT_GT(a, 1.0f);
  EXPECT_NEAR(b, a, 0.25f * a) << "three colliders, one push";
  EXPECT_GT(one->velocity().x, 0.0f) << "away from the hurdle";
  EXPECT_LT(three->velocity().x, 0.0f);
  EXPECT_GT(one->velocity().y, 0.0f) << "and upwards";
  EXPECT_EQ(glm::length(far->velocity()), 0.0f);
}

class FailVolume : public DestructionWorld {
 protected:
  DestroyScript* volume = nullptr;
  void SetUp() override {
    DestructionWorld::SetUp();
    // The volume stands 40 m beyond the hurdle, so the two cannot touch the same car.
    GameObject* v = Volume("FailVolume", kSite + glm::vec3(0, 1, 40), {10, 4, 2});
    volume = &v->AddComponent<DestroyScript>();
  }
  bl::Collider& ColliderOf(GameObject* car) { return *car->GetComponentInChildren<bl::Collider>(); }
};

TEST_F(FailVolume, AnEscapedTargetFailsOnceAndTheVolumeHidesItself) {
  GameObject* car = Car("Target", "Player", kSite);
  // Moving the car into the volume produces a real trigger entry, unlike the tests below, which
  // call the handler themselves.
  car->transform().setPosition(kSite + glm::vec3(0, 1, 40));
  Step(2);
  EXPECT_TRUE(Failed());
  EXPECT_FALSE(volume->gameObject().activeSelf());
  EXPECT_TRUE(Controller().endUnderway());
  EXPECT_TRUE(car->activeInHierarchy());
}

// Only the object that carries the collider is switched off; the car's root stays active, and so
// does the volume, ready for the next car.
TEST_F(FailVolume, APublicCarLosesItsColliderObjectAndFailsNothing) {
  GameObject* car = Car("Public", "Public", kSite);
  volume->OnTriggerEnter(ColliderOf(car));
  EXPECT_FALSE(car->transform().Find("Chassis")->Find("Shell")->gameObject().activeSelf());
  EXPECT_TRUE(car->activeSelf());
  EXPECT_FALSE(Failed());
  EXPECT_TRUE(volume->gameObject().activeSelf());
}

TEST_F(FailVolume, ACollidersOwnTagAndAShallowColliderCountForNothing) {
  GameObject* direct = Body("Direct", "Player", kSite);  // collider on the root: no grandparent
  volume->OnTriggerEnter(*direct->GetComponent<bl::Collider>());
  // This tag is one level above the collider, where the volume must not look: it reads the tag two
  // levels up, and here nothing is there.
  GameObject* child =
      GameObject::Create("Child", Body("Root", "Player", kSite + glm::vec3(9, 0, 0)));
  child->AddComponent<bl::BoxCollider>();
  volume->OnTriggerEnter(*child->GetComponent<bl::Collider>());
  Step(1);
  EXPECT_FALSE(Failed());
  EXPECT_TRUE(volume->gameObject().activeSelf());
}

class Breakable : public DestructionWorld {
 protected:
  kineticScript* crate = nullptr;
  GameObject* straps = nullptr;
  void SetUp() override {
    DestructionWorld::SetUp();
    GameObject* root = Volume("Crates", kSite + glm::vec3(20, 3, 0), {3, 3, 3});
    crate = &root->AddComponent<kineticScript>();
    straps = GameObject::Create("Straps", root);
    crate->controllert = straps;
    for (int i = 0; i < 3; ++i) {
      GameObject* part = GameObject::Create("Box" + std::to_string(i), root);
      // The parts sit at local heights -1, 0 and 1, which is 2, 3 and 4 in the world. At 0.9 m
      // each they leave a gap of 0.1 m, so they do not push each other when they come loose.
      part->transform().setLocalPosition({0.0f, static_cast<float>(i) - 1.0f, 0.0f});
      part->AddComponent<bl::BoxCollider>().setSize({0.9f, 0.9f, 0.9f});
      crate->childs.push_back(&part->transform());
    }
    Step(1);
  }
  void Enter(const std::string& tag) {
    // The body stands 20 m from the crates, so the direct call below is the only entry they get.
    GameObject* o = Body("Hit-" + tag, tag, kSite + glm::vec3(40, 0, 0));
    crate->OnTriggerEnter(*o->GetComponent<bl::Collider>());
  }
};

struct BreakCase {
  const char* tag;
  bool breaks;
};

class BreakableByTag : public Breakable, public testing::WithParamInterface<BreakCase> {};

TEST_P(BreakableByTag, PartsComeLooseWithOneBodyEachWhereTheyWere) {
  // World positions are saved before the break, because leaving the parent must not move a part
  // even though its local position changes.
  std::vector<glm::vec3> where;
  for (bl::Transform* p : crate->childs) where.push_back(p->position());
  Enter(GetParam().tag);
  Enter(GetParam().tag);  // a second entry changes nothing more
  for (size_t i = 0; i < crate->childs.size(); ++i) {
    bl::Transform* p = crate->childs[i];
    const auto bodies = p->gameObject().GetComponents<bl::Rigidbody>();
    if (GetParam().breaks) {
      EXPECT_EQ(p->parent(), nullptr) << i;
      // A second body on a part would mean that the second entry had broken the stack again.
      EXPECT_EQ(bodies.size(), 1u) << i;
      EXPECT_LT(glm::distance(p->position(), where[i]), 1e-4f) << i;
    } else {
      EXPECT_NE(p->parent(), nullptr) << i;
      EXPECT_TRUE(bodies.empty()) << i;
    }
  }
  EXPECT_EQ(straps->activeSelf(), !GetParam().breaks);
  if (!GetParam().breaks) return;
  Seconds(0.5f);
  // In half a second a body falls about 1.2 m, so even the top part, starting at 4, ends near 2.8,
  // under the bound.
  for (bl::Transform* p : crate->childs)
    EXPECT_LT(p->position().y, 2.9f) << "a loose part falls: " << p->gameObject().name();
}

INSTANTIATE_TEST_SUITE_P(Tags, BreakableByTag,
                         testing::Values(BreakCase{"ground", true}, BreakCase{"Player", true},
                                         BreakCase{"Public", false}, BreakCase{"Bus 1", false}),
                         [](const testing::TestParamInfo<BreakCase>& i) {
                           // Test names may hold only letters, digits and underscores, so "Bus 1"
                           // becomes "Bus_1".
                           std::string n = i.param.tag;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

// The whole stack falls onto tagged ground and bursts there.
TEST_F(Breakable, AStackKnockedOntoTheGroundBursts) {
  GameObject* ground = GameObject::Create("Floor");
  ground->setTag("ground");
  ground->transform().setPosition(kSite + glm::vec3(-20, 0, 0));
  const float h = 300.0f;
  // Two triangles form a flat square of 600 m, wound so that both face up.
  ground->AddComponent<bl::MeshCollider>().SetMesh({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}},
                                                   {0, 1, 2, 0, 2, 3});
  GameObject* root = GameObject::Create("Stack");
  root->transform().setPosition(kSite + glm::vec3(-20, 4, 0));
  auto& box = root->AddComponent<bl::BoxCollider>();
  // The trigger reaches 0.7 m below the centre and the lid only 0.5 m, so the trigger enters the
  // ground before the lid lands on it. Its lower side starts at 3.3 m and needs about 0.8 s to
  // fall, well inside the 2 s below.
  box.setSize({1.4f, 1.4f, 1.4f});
  box.setIsTrigger(true);
  root->AddComponent<bl::Rigidbody>().setMass(20.0f);
  auto& k = root->AddComponent<kineticScript>();
  GameObject* part = GameObject::Create("Lid", root);
  part->AddComponent<bl::BoxCollider>().setSize({1, 1, 1});
  k.childs.push_back(&part->transform());
  Seconds(2.0f);
  EXPECT_TRUE(k.broken());
  EXPECT_EQ(part->transform().parent(), nullptr);
  EXPECT_NE(part->GetComponent<bl::Rigidbody>(), nullptr);
  EXPECT_TRUE(root->GetComponent<bl::Rigidbody>()->isKinematic()) << "the empty shell stays";
}

}  // namespace
}  // namespace world_test
