/*
 * Shoots balloons onto an enemy and checks what each shot makes, how balloons climb, when the hint
 * hides, and how launched shells fly and land. SetUp registers the balloon and dummy templates and
 * builds a gun that knows them by name; a test then places an enemy or a wall, aims, fires, steps
 * frames and searches the scene for the results. Shot, Rise and Shell run one test body over a
 * table of rows, while the other tests use BalloonTest directly. Frames are 1/60 s and physics
 * steps 0.02 s, so the frame counts below are chosen to span at least one physics step where a
 * body must react.
 */
#include <cmath>
#include <ostream>

#include "WorldFixture.h"
#include "content/art/ClipNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Animator.h"
#include "world/BalloonShell.h"
#include "world/Dummy.h"
#include "world/Firescript.h"
#include "world/HandColliderScript.h"
#include "world/flying.h"
#include "world/raycastFirring.h"

namespace world_test {
namespace {

using bl::GameObject;

// Far from the Career level's road, on ground of its own.
constexpr glm::vec3 kSite{400.0f, 0.0f, 400.0f};

class BalloonTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    auto* ground = GameObject::Create("BalloonGround");
    const float h = 60.0f;
    ground->transform().setPosition(kSite);
    // Two triangles sharing a diagonal give a square 120 m on a side at height 0 around kSite.
    // Both are wound so that (b - a) x (c - a) points up, the side the bodies stand on.
    ground->AddComponent<bl::MeshCollider>().SetMesh(
        {{-h, 0.0f, -h}, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}}, {0, 1, 2, 0, 2, 3});
    bl::Templates::Register("TestBalloon", [](bl::Scene&) {
      auto* b = GameObject::Create("TestBalloon");
      auto& rb = b->AddComponent<bl::Rigidbody>();
      rb.setUseGravity(false);
      // The template leaves the body kinematic and gives it no mass, while later checks want a
      // moving body of 5 kg. Those values therefore have to be set after this line, and setting
      // them here would hide a failure to do so.
      rb.setIsKinematic(true);  // flying makes it a moving body
      b->AddComponent<bl::HingeJoint>();
      b->AddComponent<flying>().force = 10.0f;
      return b;
    });
    bl::Templates::Register("TestDummy", [](bl::Scene&) {
      auto* d = GameObject::Create("TestDummy");
      d->AddComponent<bl::Rigidbody>().setMass(0.2f);
      d->AddComponent<bl::HingeJoint>();
      d->AddComponent<Dummy>();
      return d;
    });
    BuildGun();
  }

  // Needs the scene from the base SetUp. The gun's fields are all filled before the Step at the
  // end, so its first frame finds them set.
  void BuildGun() {
    GameObject* gun = GameObject::Create("Gun");
    gun->transform().setPosition(kSite + glm::vec3(0.0f, 1.6f, -10.0f));
    fire_ = &gun->AddComponent<bl::Animator>();
    // The bool Fire alone drives both states: true leads to Recoil, false back to Idle. The tests
    // read that bool and not the pose.
    fire_->states = {{"Idle", 0.1f, false, false, bl::Animator::Ease::Linear, {}},
                     {"Recoil", 0.05f, false, false, bl::Animator::Ease::Linear, {}}};
    fire_->transitions = {{"Fire", true, "Recoil", ""}, {"Fire", false, "Idle", ""}};
    // A child of the gun, so turning the gun in Aim turns the muzzle's up axis with it.
    muzzle_ = GameObject::Create("Bullet", gun);
    // Up the muzzle is along the barrel, which points down +z.
    muzzle_->transform().setLocalRotation(bl::EulerToQuat({90.0f, 0.0f, 0.0f}));
    hit_ = GameObject::Create("Sound", gun);
    hit_->AddComponent<bl::AudioSource>(art::clips::kChime, false, false);
    empty_ = &GameObject::Create("emptysound", gun)
                  ->AddComponent<bl::AudioSource>(art::clips::kClick, false, false);
    gun_ = &gun->AddComponent<raycastFirring>();
    gun_->Bullet = muzzle_;
    gun_->Prefab = "TestBalloon";
    gun_->DummyPrefab = "TestDummy";
    gun_->fire = fire_;
    gun_->Sound = hit_;
    gun_->emptysound = empty_;
    Step(1);
  }

  // The enemy: a box body standing on the ground, 10 m in front of the gun.
  GameObject* Enemy(float mass = 20.0f, glm::vec3 at = kSite + glm::vec3(0.0f, 0.9f, 0.0f)) {
    GameObject* e = GameObject::Create("Enemy");
    e->setTag("Enemy");
    e->transform().setPosition(at);
    // The default centre height of 0.9 m is half of 1.8 m, which puts the feet on the ground. The
    // depth of 0.6 m puts the front face 0.3 m nearer the gun than the centre; the position checks
    // rely on that 0.3.
    e->AddComponent<bl::BoxCollider>().setSize({0.8f, 1.8f, 0.6f});
    auto& rb = e->AddComponent<bl::Rigidbody>();
    rb.setMass(mass);
    rb.setAngularDrag(4.0f);
    Step(1);
    return e;
  }
  // Half a metre thick and 4 m square. At z -5 from kSite it fills -5.25 to -4.75, between the gun
  // at -10 and the enemy at 0.
  GameObject* Wall(glm::vec3 at) {
    GameObject* w = GameObject::Create("Wall");
    w->transform().setPosition(at);
    w->AddComponent<bl::BoxCollider>().setSize({4.0f, 4.0f, 0.5f});
    Step(1);
    return w;
  }
  // Turns the gun to look at a point.
  void Aim(glm::vec3 at) {
    // The frame stepped afterwards passes for the whole scene, so balloons from an earlier shot
    // also get a frame to act before the next one.
    gun_->transform().LookAt(at);
    Step(1);
  }
  // Searches by component at each call, so it counts balloons from the gun, from a shell or from
  // Instantiate alike.
  std::vector<flying*> Balloons() { return GameObject::FindObjectsOfType<flying>(); }
  std::vector<Dummy*> Dummies() { return GameObject::FindObjectsOfType<Dummy>(); }
  bool HitPlaying() { return hit_->GetComponent<bl::AudioSource>()->isPlaying(); }

  // Filled by BuildGun during SetUp, so a test body can use all five without a null check.
  raycastFirring* gun_ = nullptr;
  bl::Animator* fire_ = nullptr;
  GameObject* muzzle_ = nullptr;
  GameObject* hit_ = nullptr;
  bl::AudioSource* empty_ = nullptr;
};

enum class Target { Nothing, Wall, WallBeforeEnemy, Enemy };

struct ShotCase {
  const char* name;
  Target target;
  bool hitSound, emptySound;
  size_t made;  // balloons (and as many dummies)
};

// GoogleTest prints a failing row through this operator; without it the row would show as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const ShotCase& c) {
  return os << c.name;
}

class Shot : public BalloonTest, public testing::WithParamInterface<ShotCase> {};

TEST_P(Shot, SoundsAndMakesWhatTheRayStruck) {
  const ShotCase& c = GetParam();
  GameObject* enemy = nullptr;
  if (c.target == Target::Enemy || c.target == Target::WallBeforeEnemy) enemy = Enemy();
  // The line of aim drops from 1.6 m at the gun to 1.2 m at the enemy, so it meets the wall at
  // about 1.4 m, well within its height.
  if (c.target == Target::Wall || c.target == Target::WallBeforeEnemy)
    Wall(kSite + glm::vec3(0.0f, 1.5f, -5.0f));
  // Into the open sky unless there is something to aim at.
  Aim(c.target == Target::Nothing ? kSite + glm::vec3(0.0f, 30.0f, 40.0f)
                                  : kSite + glm::vec3(0.0f, 1.2f, 0.0f));
  // The sounds are read before any frame passes, so they have to start inside Fire itself. The
  // balloon and the dummy are counted one frame later.
  gun_->Fire();
  EXPECT_EQ(HitPlaying(), c.hitSound);
  EXPECT_EQ(empty_->isPlaying(), c.emptySound);
  Step(1);
  EXPECT_EQ(Balloons().size(), c.made);
  EXPECT_EQ(Dummies().size(), c.made);
  if (c.target == Target::Nothing) {
    EXPECT_EQ(gun_->lastHit().collider, nullptr);
  }
  if (enemy && c.made) {
    // Made on his front, where the ray struck, and not turned.
    const glm::vec3 at = Balloons()[0]->transform().position();
    // For an enemy at z 400 the front face is at 399.7; the 0.1 m allows for movement in the frame
    // since the shot.
    EXPECT_NEAR(at.z, enemy->transform().position().z - 0.3f, 0.1f);
    // A w of 1 or -1 both mean no rotation, hence the abs. The bound of 0.9999 lets through a turn
    // of about 1.6 degrees.
    EXPECT_GT(std::abs(Dummies()[0]->transform().rotation().w), 0.9999f);
  }
}

// The last argument turns a row's name into the test's name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Targets, Shot,
    testing::Values(ShotCase{"IntoTheSky", Target::Nothing, false, false, 0},
                    ShotCase{"AtAWall", Target::Wall, false, true, 0},
                    ShotCase{"AtTheEnemyBehindAWall", Target::WallBeforeEnemy, false, true, 0},
                    ShotCase{"AtTheEnemy", Target::Enemy, true, false, 1}),
    [](const testing::TestParamInfo<ShotCase>& i) { return std::string(i.param.name); });

TEST_F(BalloonTest, ThreeHitsTieThreeBalloonsAndThreeDummiesToTheEnemy) {
  GameObject* enemy = Enemy(60.0f);
  auto* body = enemy->GetComponent<bl::Rigidbody>();
  // Three heights within the 1.8 m box, so the balloons are tied at separate points up his front.
  for (float y : {0.4f, 0.9f, 1.4f}) {
    Aim(kSite + glm::vec3(0.0f, y, 0.0f));
    gun_->Fire();
  }
  Step(3);  // the joints take hold at the next physics step
  // Stops the test here on a wrong count, because the loops below would pass without checking
  // anything on an empty list.
  ASSERT_EQ(Balloons().size(), 3u);
  ASSERT_EQ(Dummies().size(), 3u);
  for (auto* b : Balloons()) {
    EXPECT_EQ(b->GetComponent<bl::HingeJoint>()->connectedBody(), body);
    EXPECT_TRUE(b->GetComponent<bl::HingeJoint>()->engaged());
    EXPECT_FLOAT_EQ(b->cube->mass(), 5.0f);
    EXPECT_FLOAT_EQ(b->cube->drag(), 0.0f);
    EXPECT_FALSE(b->cube->isKinematic());
  }
  for (auto* d : Dummies()) EXPECT_EQ(d->GetComponent<bl::HingeJoint>()->connectedBody(), body);
  // Three balloons take a 60 kg enemy off his feet (one alone could not).
  const float start = body->position().y;
  // Gaining 1.5 m in 3 s takes an average of 0.5 m/s, so a jolt from the joints is not enough to
  // pass.
  Seconds(3.0f);
  EXPECT_GT(body->position().y, start + 1.5f);
}

TEST_F(BalloonTest, TwoShotsInsideATenthLeaveFireOnUntilATenthAfterTheFirst) {
  Aim(kSite + glm::vec3(0.0f, 30.0f, 40.0f));
  gun_->Fire();
  EXPECT_TRUE(fire_->GetBool("Fire"));
  Step(3);  // 0.05 s
  gun_->Fire();
  // Counted from the second shot, fired 3 frames after the first. A reset due 6 frames after the
  // first shot lands at about 3 here, and the second at about 6, so Step(6) after the loop
  // outlasts it. The limit of 60 keeps a reset that fails to come from hanging the test.
  int frames = 0;
  while (fire_->GetBool("Fire") && frames < 60) {
    Step(1);
    ++frames;
  }
  // The first shot's reset comes due about 0.1 s after it; the second one's finds it off.
  EXPECT_GE(frames, 2);
  EXPECT_LE(frames, 4);
  EXPECT_TRUE(gun_->IsInvoking(&raycastFirring::delay)) << "the second reset is still pending";
  Step(6);
  EXPECT_FALSE(gun_->IsInvoking(&raycastFirring::delay));
  EXPECT_FALSE(fire_->GetBool("Fire"));
}

struct RiseCase {
  const char* name;
  float enemyMass;  // 0: no enemy in the level
};

std::ostream& operator<<(std::ostream& os, const RiseCase& c) {
  return os << c.name;
}

class Rise : public BalloonTest, public testing::WithParamInterface<RiseCase> {};

TEST_P(Rise, TwoUnitsASecondOfGameTimeAlongItsOwnUp) {
  // Every row expects the same speed, so neither the enemy's presence nor his mass may change the
  // climb.
  if (GetParam().enemyMass > 0.0f) {
    GameObject* enemy = Enemy(GetParam().enemyMass);
    // Held where he is, so the balloon's own climb shows.
    enemy->GetComponent<bl::Rigidbody>()->setIsKinematic(true);
  }
  // The enemy's front face is at -0.3, so the balloon starts 0.1 m clear of it.
  const glm::vec3 at = kSite + glm::vec3(0.0f, 1.0f, -0.4f);
  GameObject* balloon =
      bl::Templates::Instantiate("TestBalloon", at, bl::EulerToQuat({0.0f, 0.0f, 30.0f}));
  ASSERT_NE(balloon, nullptr);
  // Its own mass is set on creation, whatever the template said.
  EXPECT_FLOAT_EQ(balloon->GetComponent<bl::Rigidbody>()->mass(), 5.0f);
  const glm::vec3 up = balloon->transform().up();
  const bl::Transform& t = balloon->transform();
  // Each frame's own step, measured across the frame's Update.
  bl::Time::timeScale = 0.5f;
  Step(1);
  const glm::vec3 p0 = t.position();
  // Calling Update by hand separates its move from the physics step. The Step before it ran at
  // half speed, so one frame should give 2 * 1/60 * 0.5, about 0.017 m.
  balloon->GetComponent<flying>()->Update();
  const glm::vec3 moved = t.position() - p0;
  EXPECT_NEAR(glm::length(moved), 2.0f * kDt * 0.5f, 1e-4f);
  // The balloon leans 30 degrees, so a climb along the world's up would score cos 30, about 0.87,
  // and fail.
  EXPECT_GT(glm::dot(glm::normalize(moved), up), 0.999f) << "along its own up, not the world's";
}

INSTANTIATE_TEST_SUITE_P(Masses, Rise,
                         testing::Values(RiseCase{"NoEnemy", 0.0f}, RiseCase{"LightEnemy", 1.0f},
                                         RiseCase{"HeavyEnemy", 500.0f}),
                         [](const testing::TestParamInfo<RiseCase>& i) {
                           return std::string(i.param.name);
                         });

TEST_F(BalloonTest, ALoneBalloonClimbsTwoUnitsASecondAndStandsStillWhileTheClockIsStopped) {
  GameObject* balloon =
      bl::Templates::Instantiate("TestBalloon", kSite + glm::vec3(5.0f, 1.0f, 0.0f));
  ASSERT_NE(balloon, nullptr);
  const float y0 = balloon->transform().position().y;
  Seconds(2.0f);
  const float y1 = balloon->transform().position().y;
  // 2 m/s for 2 s gives 4 m; the 0.15 m is worth between four and five frames of climb.
  EXPECT_NEAR(y1 - y0, 4.0f, 0.15f);
  bl::Time::timeScale = 0.0f;
  Seconds(1.0f);
  EXPECT_NEAR(balloon->transform().position().y, y1, 1e-4f);
}

TEST_F(BalloonTest, TheHintHidesTheFirstTimeTheEnemyEntersAndStaysHidden) {
  GameObject* hint = GameObject::Create("handPNG");
  // The volume hangs around y 4, so bodies at y 1 are below it and raising one to y 4 counts as
  // entering.
  GameObject* volume = Volume("HintVolume", kSite + glm::vec3(0.0f, 4.0f, 0.0f), {6, 2, 6});
  volume->AddComponent<HandColliderScript>().handPNG = hint;
  GameObject* stranger = Body("Stranger", "Player", kSite + glm::vec3(0, 1, 10), {1, 1, 1});
  GameObject* enemy = Body("Enemy", "Enemy", kSite + glm::vec3(0, 1, 0), {1, 1, 1});
  // Two frames last 0.033 s, longer than a physics step, so the volume gets to see each new
  // position.
  Step(2);
  stranger->transform().setPosition(kSite + glm::vec3(0, 4, 0));
  Step(2);
  EXPECT_TRUE(hint->activeSelf()) << "only the enemy hides it";
  enemy->transform().setPosition(kSite + glm::vec3(1, 4, 0));
  Step(2);
  EXPECT_FALSE(hint->activeSelf());
  // Something else shows it again (the level's own business); leaving and coming back does
  // not, and it stays hidden after a second entry.
  enemy->transform().setPosition(kSite + glm::vec3(0, 1, 0));
  Step(2);
  EXPECT_FALSE(hint->activeSelf());
  enemy->transform().setPosition(kSite + glm::vec3(1, 4, 0));
  Step(2);
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(BalloonTest, TheLauncherPushesItsProjectileAlongItsUpAxis) {
  bl::Templates::Register("TestShell", [](bl::Scene&) {
    auto* s = GameObject::Create("TestShell");
    s->AddComponent<bl::SphereCollider>().setRadius(0.1f);
    auto& rb = s->AddComponent<bl::Rigidbody>();
    rb.setMass(1.0f);
    rb.setUseGravity(false);
    return s;
  });
  GameObject* launcher = GameObject::Create("Launcher");
  launcher->transform().setPosition(kSite + glm::vec3(-10.0f, 2.0f, 0.0f));
  launcher->transform().setRotation(bl::EulerToQuat({90.0f, 0.0f, 0.0f}));  // up is +z
  auto& script = launcher->AddComponent<Firescript>();
  script.fire = "TestShell";
  script.launchvelocity = 500.0f;
  Step(1);
  script.Fire();
  // Six frames hold about five physics steps. A push repeated in each would give some 50 m/s
  // instead of 10.
  Step(6);
  auto* shell = GameObject::Find("TestShell");
  ASSERT_NE(shell, nullptr);
  const glm::vec3 v = shell->GetComponent<bl::Rigidbody>()->velocity();
  // Once, for one physics step: 500 N on 1 kg for 0.02 s.
  EXPECT_NEAR(v.z, 10.0f, 0.5f);
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);
  EXPECT_NEAR(v.y, 0.0f, 1e-3f);
  script.fire = "NoSuchShell";
  script.Fire();  // reported, nothing made, no crash
  Step(1);
}

struct ShellCase {
  const char* name;
  bool wallInTheWay;
};

std::ostream& operator<<(std::ostream& os, const ShellCase& c) {
  return os << c.name;
}

class Shell : public BalloonTest, public testing::WithParamInterface<ShellCase> {};

TEST_P(Shell, OnArrivalTiesABalloonToHimOrFallsApartWithTheEmptySound) {
  bl::Templates::Register("TestBalloonShell", [](bl::Scene&) {
    auto* s = GameObject::Create("TestBalloonShell");
    s->AddComponent<bl::SphereCollider>().setRadius(0.15f);
    auto& rb = s->AddComponent<bl::Rigidbody>();
    rb.setUseGravity(false);
    // The script is handed no reference to the gun, yet the gun's own two sources are expected to
    // sound, so it has to reach them by itself.
    s->AddComponent<BalloonShell>();
    return s;
  });
  Enemy();
  if (GetParam().wallInTheWay) Wall(kSite + glm::vec3(0.0f, 1.5f, -5.0f));
  GameObject* launcher = GameObject::Create("Launcher");
  launcher->transform().setPosition(kSite + glm::vec3(0.0f, 1.2f, -9.0f));
  launcher->transform().setRotation(bl::EulerToQuat({90.0f, 0.0f, 0.0f}));
  auto& script = launcher->AddComponent<Firescript>();
  script.fire = "TestBalloonShell";
  script.launchvelocity = 1000.0f;  // 20 m/s for the 1 kg shell
  Step(1);
  script.Fire();
  bool hitSound = false, emptySound = false;
  // At 20 m/s the shell needs about 0.2 s to the wall and 0.45 s to the enemy; 90 frames are 1.5
  // s. The loop ends in the frame that finds the shell gone, after that frame's sounds were read.
  for (int i = 0; i < 90 && GameObject::Find("TestBalloonShell"); ++i) {
    Step(1);
    // Latched, so a sound that has stopped by the end of the loop still counts.
    hitSound = hitSound || HitPlaying();
    emptySound = emptySound || empty_->isPlaying();
  }
  Step(1);
  EXPECT_EQ(GameObject::Find("TestBalloonShell"), nullptr) << "gone on arrival";
  const bool wall = GetParam().wallInTheWay;
  EXPECT_EQ(hitSound, !wall);
  EXPECT_EQ(emptySound, wall);
  EXPECT_EQ(Balloons().size(), wall ? 0u : 1u);
  EXPECT_EQ(Dummies().size(), wall ? 0u : 1u);
  if (!wall) {
    // Where it struck him: on his front.
    EXPECT_NEAR(Balloons()[0]->transform().position().z, kSite.z - 0.3f, 0.25f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, Shell, testing::Values(ShellCase{"OnTheEnemy", false}, ShellCase{"OnAWall", true}),
    [](const testing::TestParamInfo<ShellCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace world_test
