/*
 * Checks the reset that puts the bus back at its last checkpoint, or at its start pose if there is
 * none. RsetNew takes the button's down and up, and RsetScript moves the bus on the next frame,
 * makes its body kinematic, hides it and holds it for half a second of game time before letting
 * go. A button reset also switches the camera rig off for that time. Checkpoint pose and video
 * request are static fields that outlive a scene, and loading discards old ones, so tests that
 * need them set them after Build.
 */
#include <gtest/gtest.h>

#include "camera/CameraDefault.h"
#include "common/SceneFixture.h"
#include "controls/RsetNew.h"
#include "controls/RsetScript.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

using bl::GameObject;

namespace {

constexpr float kDt = 1.0f / 60.0f;
const glm::vec3 kStart(4.0f, 0.5f, -20.0f);
constexpr float kStartYaw = 15.0f;

class VehicleResetTest : public bl::test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    bl::Time::timeScale = 1.0f;
  }
  void TearDown() override {
    bl::Time::timeScale = 1.0f;
    SceneFixture::TearDown();
  }

  // The bus under "Vehicles", the camera rig on "Main Camera" and a reset button.
  void Build() {
    Load("Reset", [&](bl::Scene&) {
      GameObject* cam = GameObject::Create("Main Camera");
      rig = &cam->AddComponent<CameraDefault>();
      vehicles = GameObject::Create("Vehicles");
      bus = GameObject::Create("Bus", vehicles);
      bus->setTag("Bus 1");
      bus->transform().setPosition(kStart);
      bus->transform().setEulerAngles(glm::vec3(0.0f, kStartYaw, 0.0f));
      body = &bus->AddComponent<bl::Rigidbody>();
      body->setMass(12000.0f);
      // There is no ground in this scene. Without gravity the released bus stays where it was put,
      // which the position check after the release relies on.
      body->setUseGravity(false);
      bus->AddComponent<bl::BoxCollider>();
      bus->AddComponent<bl::MeshRenderer>(bl::gfx::BuiltinMesh::Box);
      // A part switched off by something else stays off after the reset.
      GameObject* dark = GameObject::Create("Dark", bus);
      dark->AddComponent<bl::MeshRenderer>(bl::gfx::BuiltinMesh::Box).setEnabled(false);
      reset = &bus->AddComponent<RsetScript>();
      reset->Busses = vehicles;
      rig->target = &bus->transform();
      button = &GameObject::Create("RsetDown")->AddComponent<RsetNew>();
    });
    // Lets the components start before a test writes a checkpoint or a video request, as starting
    // would discard it.
    Frames(1, kDt);
  }

  // Drives the bus somewhere else, as a crash would leave it.
  void Wander() {
    bus->transform().setPosition(glm::vec3(60.0f, 3.0f, 80.0f));
    bus->transform().setEulerAngles(glm::vec3(20.0f, 200.0f, 35.0f));
    // Leftover speed that the reset has to remove; otherwise the bus would drift off once
    // released.
    body->setVelocity(glm::vec3(9.0f, 0.0f, 4.0f));
    Frames(2, kDt);
  }

  // Holds the button across exactly one frame, so the reset has already happened when this
  // returns.
  void Tap() {
    button->RsetDown();
    Frames(1, kDt);
    button->Rsetup();
  }

  // Whether the bus is drawn; it never leaves the scene.
  bool Drawn() const {
    // Checked on each call, because the bus must be hidden through its renderers while the objects
    // stay active.
    EXPECT_TRUE(vehicles->activeSelf()) << "the group that holds the bus stays shown";
    EXPECT_FALSE(GameObject::FindPath("Bus/Dark")->GetComponent<bl::MeshRenderer>()->enabled());
    return bus->GetComponent<bl::MeshRenderer>()->enabled();
  }

  static bool SamePose(const bl::Transform& t, glm::vec3 p, glm::quat r) {
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // above 0.9999 allows a difference of about 1.6 degrees.
    return glm::distance(t.position(), p) < 1e-3f && std::abs(glm::dot(t.rotation(), r)) > 0.9999f;
  }

  GameObject* vehicles = nullptr;
  GameObject* bus = nullptr;
  bl::Rigidbody* body = nullptr;
  RsetScript* reset = nullptr;
  RsetNew* button = nullptr;
  CameraDefault* rig = nullptr;
};

TEST_F(VehicleResetTest, TapTeleportsFreezesAndReleasesAfterHalfASecond) {
  Build();
  const glm::vec3 p(10.0f, 0.5f, 30.0f);
  const glm::quat r = bl::EulerToQuat(glm::vec3(0.0f, 90.0f, 0.0f));
  RsetScript::chkPointP = p;
  RsetScript::chkPointR = r;
  Wander();
  Tap();
  EXPECT_TRUE(SamePose(bus->transform(), p, r));
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(rig->enabled());
  EXPECT_FALSE(Drawn());

  Frames(25, kDt);  // 0.42 s: still held
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(Drawn());
  // With the 25 frames before, that makes 33 frames or 0.55 s.
  Frames(8, kDt);  // past 0.5 s
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(rig->enabled());
  // Released where it was put, with nothing of the crash left in it.
  EXPECT_LT(glm::distance(bus->transform().position(), p), 0.05f);
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
}

TEST_F(VehicleResetTest, ATapShorterThanAFrameStillResetsOnce) {
  Build();
  const glm::vec3 p(-5.0f, 0.5f, 25.0f);
  const glm::quat r = bl::EulerToQuat(glm::vec3(0.0f, 30.0f, 0.0f));
  RsetScript::chkPointP = p;
  RsetScript::chkPointR = r;
  Wander();
  // Down and up between two frames, as a quick finger does on a slow phone.
  button->RsetDown();
  button->Rsetup();
  Frames(1, kDt);
  EXPECT_TRUE(SamePose(bus->transform(), p, r));
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(rig->enabled());
  Frames(33, kDt);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(rig->enabled());
  EXPECT_TRUE(Drawn());
  // Once: moved on afterwards, the bus is not put back again.
  Wander();
  // Longer than a whole hold, so a second reset would have put the bus back at the checkpoint by
  // now.
  Frames(40, kDt);
  EXPECT_FALSE(SamePose(bus->transform(), p, r));
}

TEST_F(VehicleResetTest, LatestCheckpointWins) {
  Build();
  const glm::vec3 a(1.0f, 0.5f, 10.0f), b(-7.0f, 0.5f, 55.0f);
  const glm::quat ra = bl::EulerToQuat(glm::vec3(0, 45, 0)),
                  rb = bl::EulerToQuat(glm::vec3(0, 300, 0));
  RsetScript::chkPointP = a;
  RsetScript::chkPointR = ra;
  // Position and rotation are separate fields, so the later checkpoint has to replace both.
  RsetScript::chkPointP = b;
  RsetScript::chkPointR = rb;
  Wander();
  Tap();
  EXPECT_TRUE(SamePose(bus->transform(), b, rb));
}

TEST_F(VehicleResetTest, WithoutACheckpointOfThisLevelTheBusGoesBackToItsStart) {
  // A pose left over from an earlier level of the run does not count.
  RsetScript::chkPointP = glm::vec3(500.0f, 0.0f, 500.0f);
  RsetScript::chkPointR = bl::EulerToQuat(glm::vec3(0.0f, 180.0f, 0.0f));
  Build();
  EXPECT_FALSE(RsetScript::HasCheckpoint());
  Wander();
  Tap();
  const glm::quat startRotation = bl::EulerToQuat(glm::vec3(0.0f, kStartYaw, 0.0f));
  EXPECT_TRUE(SamePose(bus->transform(), kStart, startRotation));
  EXPECT_TRUE(body->isKinematic());
  Frames(40, kDt);
  EXPECT_FALSE(body->isKinematic());
}

TEST_F(VehicleResetTest, TapWhilePausedWaitsForTheClock) {
  Build();
  const glm::vec3 p(3.0f, 0.5f, 3.0f);
  RsetScript::chkPointP = p;
  RsetScript::chkPointR = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  Wander();
  // A stopped clock delays the release but not the teleport. The 300 frames below would be 5 s,
  // yet none of the half second is used up until the time scale is 1 again.
  bl::Time::timeScale = 0.0f;
  Tap();
  EXPECT_LT(glm::distance(bus->transform().position(), p), 1e-3f);
  EXPECT_TRUE(body->isKinematic());
  Frames(300, kDt);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(Drawn());
  bl::Time::timeScale = 1.0f;
  Frames(25, kDt);
  EXPECT_TRUE(body->isKinematic());
  Frames(8, kDt);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(rig->enabled());
}

TEST_F(VehicleResetTest, HeldButtonKeepsPuttingTheBusBack) {
  Build();
  const glm::vec3 p(0.0f, 0.5f, 40.0f);
  RsetScript::chkPointP = p;
  RsetScript::chkPointR = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  button->RsetDown();
  int releases = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1, kDt);
    // Frames in which the bus is still held need no check.
    if (body->isKinematic()) continue;
    // Released for a moment: whatever moves the bus now, the next frame puts it back.
    ++releases;
    bus->transform().setPosition(p + glm::vec3(5.0f, 0.0f, 0.0f));
    Frames(1, kDt);
    EXPECT_LT(glm::distance(bus->transform().position(), p), 1e-3f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(Drawn());
    EXPECT_FALSE(rig->enabled());
  }
  // The loop covers at least 2 s and each hold takes a little over 0.5 s, so three releases fit
  // for certain while a fourth would fall too close to the end.
  EXPECT_GE(releases, 3);
  button->Rsetup();
  // Letting go does not cut the last hold short; 35 frames, 0.58 s, are enough for it to run out.
  Frames(35, kDt);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(rig->enabled());
}

// The static video flag starts the same teleport and hold as the button, but the camera rig stays
// enabled throughout.
TEST_F(VehicleResetTest, ContinueVideoResetsWithoutTouchingTheCamera) {
  Build();
  const glm::vec3 p(2.0f, 0.5f, 12.0f);
  RsetScript::chkPointP = p;
  RsetScript::chkPointR = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  Wander();
  RsetScript::video = true;
  Frames(1, kDt);
  RsetScript::video = false;
  EXPECT_LT(glm::distance(bus->transform().position(), p), 1e-3f);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_TRUE(rig->enabled());
  Frames(35, kDt);
  EXPECT_FALSE(body->isKinematic());
}

TEST_F(VehicleResetTest, StartClearsAPendingVideoRequest) {
  // Raised before the load, like a request left over from an earlier scene, which must not reset
  // the new bus.
  RsetScript::video = true;
  Build();
  EXPECT_FALSE(RsetScript::video);
}

}  // namespace
