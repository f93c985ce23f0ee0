#include <cmath>

#include "physics/PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"

namespace bl::test {
namespace {

using BodyTest = PhysicsFixture;

TEST_F(BodyTest, FallingBoxLandsOnMeshWithOneCollisionEachSide) {
  GameObject* ground = Ground();
  auto& groundLog = ground->AddComponent<EventLog>();
  // Half a metre above its resting height. From higher up it sinks several centimetres into
  // the mesh in the step it lands, and how the solver pushes it back out depends on rounding:
  // Debian's arm64 Bullet (built with fused multiply-adds) bounces it off and lands it again,
  // a second true collision, where x86-64 does not.
  GameObject* crate = Box("Crate", {0, 1, 0}, {1, 1, 1});
  crate->AddComponent<Rigidbody>().setMass(10);
  auto& crateLog = crate->AddComponent<EventLog>();
  Steps(150);
  // Resting on the mesh, its transform following the body.
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(crateLog.events, (std::vector<std::string>{"hit:Ground"}));
  EXPECT_EQ(groundLog.events, (std::vector<std::string>{"hit:Crate"}));
}

TEST_F(BodyTest, KinematicBodyHoldsItsTransformAndFallsWhenReleased) {
  Ground();
  GameObject* ball = Ball("Ball", {0, 5, 0}, 0.5f);
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->setIsKinematic(true);
  Steps(50);
  EXPECT_FLOAT_EQ(ball->transform().position().y, 5.0f);
  // A small move each step gives the body the velocity it pushes others with; a jump is a
  // teleport and leaves it at rest.
  ball->transform().setPosition({0.05f, 5, 0});
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 2.5f, 0.01f);
  ball->transform().setPosition({3, 4, 0});
  Steps(1);
  EXPECT_NEAR(rb->position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 1e-4f);
  rb->setIsKinematic(false);
  Steps(100);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(ball->transform().position().x, 3.0f, 0.05f);
}

TEST_F(BodyTest, ForceModesGiveTheExpectedVelocity) {
  struct Case {
    ForceMode mode;
    float expected;  // m/s after one step of a 5 kg body pushed with 10 along +X
  } cases[] = {{ForceMode::Force, 10.0f / 5.0f * 0.02f},
               {ForceMode::Acceleration, 10.0f * 0.02f},
               {ForceMode::Impulse, 10.0f / 5.0f},
               {ForceMode::VelocityChange, 10.0f}};
  for (const Case& c : cases) {
    GameObject* o = Ball("B", {0, 10, 0}, 0.5f, 5.0f);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->AddForce({10, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    Destroy(o);
    Steps(1);
  }
}

TEST_F(BodyTest, DragSlowsABody) {
  GameObject* o = Ball("B", {0, 10, 0}, 0.5f);
  auto* rb = o->GetComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setDrag(1.0f);
  rb->setVelocity({10, 0, 0});
  Steps(50);
  // 2 % a step over 50 steps.
  EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(0.98f, 50.0f), 0.05f);
}

TEST_F(BodyTest, InterpolatedBodyMovesEveryFrameAtSixtyHertz) {
  // 60 frames a second, 50 physics steps: without interpolation one frame in six shows no
  // movement; with it every frame moves on, one step behind the body.
  for (bool smooth : {false, true}) {
    GameObject* o = Ball(smooth ? "Smooth" : "Plain", {0, 10, smooth ? 5.0f : 0.0f}, 0.5f);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setInterpolate(smooth);
    rb->setVelocity({6, 0, 0});
    Frames(3);
    int still = 0;
    float last = o->transform().position().x;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      const float x = o->transform().position().x;
      if (x - last < 1e-5f) ++still;
      if (smooth) {
        EXPECT_NEAR(x - last, 0.1f, 0.021f) << i;
      }
      last = x;
    }
    if (smooth) {
      EXPECT_EQ(still, 0);
      EXPECT_NEAR(o->transform().position().x, rb->position().x - 6.0f * 0.02f, 0.021f);
    } else {
      EXPECT_EQ(still, 10);
    }
  }
}

TEST_F(BodyTest, HingeKeepsTwoBodiesTogetherUnderARisingForce) {
  // A 5 kg balloon tied to a 20 kg crate lying on the ground, the way balloons carry their
  // target away.
  Ground();
  GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  auto& crateBody = crate->AddComponent<Rigidbody>();
  crateBody.setMass(20);
  GameObject* balloon = Ball("Balloon", {0, 1.5f, 0}, 0.4f, 5.0f);
  auto& hinge = balloon->AddComponent<HingeJoint>();
  hinge.setConnectedBody(&crateBody);
  hinge.setAnchor({0, -0.5f, 0});
  auto* lift = balloon->GetComponent<Rigidbody>();
  const glm::vec3 start = balloon->transform().position() - crate->transform().position();
  float worst = 0.0f;
  for (int i = 0; i < 150; ++i) {
    lift->AddForce({0, 400.0f, 0});  // far more than both weigh
    Steps(1);
    const glm::vec3 gap = balloon->transform().position() - crate->transform().position();
    worst = std::max(worst, std::abs(glm::length(gap) - glm::length(start)));
  }
  EXPECT_TRUE(hinge.engaged());
  EXPECT_GT(crate->transform().position().y, 3.0f) << "the crate is carried up";
  EXPECT_LT(worst, 0.05f) << "the joint holds its length";
}

TEST_F(BodyTest, HingeLetsGoWhenItsBodyIsHidden) {
  GameObject* a = Ball("A", {0, 5, 0}, 0.4f);
  GameObject* b = Ball("B", {0, 6, 0}, 0.4f);
  auto& hinge = b->AddComponent<HingeJoint>();
  hinge.setConnectedBody(a->GetComponent<Rigidbody>());
  Steps(1);
  ASSERT_TRUE(hinge.engaged());
  a->SetActive(false);
  Steps(1);
  EXPECT_FALSE(hinge.engaged());
  Destroy(a);
  Steps(1);
  EXPECT_EQ(hinge.connectedBody(), nullptr);
}

TEST_F(BodyTest, ExplosionPushesNearBodiesHarderThanFarOnesAndUpwards) {
  GameObject* near = Ball("Near", {3, 0, 0}, 0.5f);
  GameObject* far = Ball("Far", {8, 0, 0}, 0.5f);
  GameObject* outside = Ball("Outside", {12, 0, 0}, 0.5f);
  for (GameObject* o : {near, far, outside}) {
    auto* rb = o->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->AddExplosionForce(200.0f, {0, 0, 0}, 10.0f, 10.0f, ForceMode::Impulse);
  }
  Steps(1);
  const glm::vec3 vn = near->GetComponent<Rigidbody>()->velocity();
  const glm::vec3 vf = far->GetComponent<Rigidbody>()->velocity();
  EXPECT_GT(glm::length(vn), glm::length(vf));
  EXPECT_GT(vn.x, 0.0f);
  EXPECT_GT(vn.y, 0.0f) << "lowered centre tilts the push up";
  EXPECT_GT(vf.y, 0.0f);
  // Impulse 200 with linear fall-off: 200 * (1 - 3/10) on 1 kg.
  EXPECT_NEAR(glm::length(vn), 140.0f, 0.5f);
  EXPECT_EQ(outside->GetComponent<Rigidbody>()->velocity(), glm::vec3(0.0f));
}

TEST_F(BodyTest, CapsuleStandsOnTheGroundAtHalfItsHeight) {
  Ground();
  GameObject* o = GameObject::Create("Figure");
  o->transform().setPosition({0, 2, 0});
  auto& c = o->AddComponent<CapsuleCollider>();
  c.setRadius(0.3f);
  c.setHeight(1.8f);
  o->AddComponent<Rigidbody>().setAngularDrag(100.0f);
  Steps(100);
  EXPECT_NEAR(o->transform().position().y, 0.9f, 0.05f);
}

TEST_F(BodyTest, BadMeshIsRefusedAndKeepsTheOldOne) {
  GameObject* o = GameObject::Create("M");
  auto& m = o->AddComponent<MeshCollider>();
  ASSERT_TRUE(m.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}));
  EXPECT_FALSE(m.SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}));
  EXPECT_NE(m.lastError().find("outside"), std::string::npos) << m.lastError();
  EXPECT_FALSE(m.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}));
  EXPECT_FALSE(m.SetMesh({{0, NAN, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}));
  EXPECT_EQ(m.indices().size(), 3u);
  EXPECT_TRUE(Physics::Raycast({0.2f, 5, 0.2f}, {0, -1, 0}));
}

}  // namespace
}  // namespace bl::test
