/*
 * Runs the camera rig frame by frame in a small built scene and compares its pose and chase state
 * with values worked out in the tests. Build makes a bus with three mounts and a camera behind it.
 * A test then sets a velocity, a mode or an input, advances frames of 1/60 s and reads the rig
 * again. Input and the time scale are global, so the fixture resets them before and after each
 * test. Several tests write the mode field directly, and the rig reacts to that in the next frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "camera/CameraDefault.h"
#include "common/SceneFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/MathUtil.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

using bl::GameObject;
using Mode = CameraDefault::Mode;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Drives the bus along a fixed velocity during Update, as the vehicle would.
class Mover : public bl::Behaviour {
 public:
  glm::vec3 velocity{0.0f};
  // The step is scaled by the game clock, so the bus stands still while the time scale is 0.
  void Update() override {
    transform().setPosition(transform().position() + velocity * bl::Time::deltaTime());
  }
};

// Height is left out because the chase camera eases it separately; only the distance on the ground
// is held fixed.
float HorizontalDistance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

class CameraRigTest : public bl::test::SceneFixture {
 protected:
  // The base fixture unloads any old scene first, and the input and clock left by an earlier test
  // are cleared before a new scene is built.
  void SetUp() override {
    SceneFixture::SetUp();
    bl::Input::Reset();
    bl::Time::timeScale = 1.0f;
  }
  void TearDown() override {
    bl::Input::Reset();
    bl::Time::timeScale = 1.0f;
    SceneFixture::TearDown();
  }

  // A bus with its follow point, fixed mount and top mount, and the main camera behind it.
  void Build(glm::vec3 busPosition = glm::vec3(0.0f), float busYaw = 0.0f) {
    // The pointers kept here refer to objects the scene owns, so they are good only until it is
    // unloaded. They are set while the scene loads, which is why a test must call Build before it
    // uses rig, mover or bus.
    Load("CameraRig", [&](bl::Scene&) {
      GameObject* b = GameObject::Create("Bus");
      b->transform().setPosition(busPosition);
      b->transform().setEulerAngles(glm::vec3(0.0f, busYaw, 0.0f));
      mover = &b->AddComponent<Mover>();
      GameObject* com = GameObject::Create("com", b);
      com->transform().setLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
      GameObject* fix = GameObject::Create("FIX", b);
      fix->transform().setLocalPosition(glm::vec3(0.3f, 1.5f, 4.0f));
      fix->transform().setLocalEulerAngles(glm::vec3(5.0f, 0.0f, 0.0f));
      GameObject* top = GameObject::Create("Top", b);
      top->transform().setLocalPosition(glm::vec3(0.0f, 30.0f, -5.0f));
      top->transform().setLocalEulerAngles(glm::vec3(80.0f, 0.0f, 0.0f));
      GameObject* cam = GameObject::Create("Main Camera");
      cam->transform().setPosition(busPosition + glm::vec3(0.0f, 6.0f, -10.0f));
      rig = &cam->AddComponent<CameraDefault>();
      rig->target = &com->transform();
      rig->targetFixedPosition = &fix->transform();
      rig->toptarget = &top->transform();
      bus = b;
    });
  }

  void Frame() { Frames(1, kDt); }
  // The press gets an input frame of its own and a scene frame runs while it is fresh, so the rig
  // can react to the key going down. The release goes into a second input frame, with no scene
  // frame after it, and leaves the key up for the next tap.
  void KeyTap(bl::Key k) {
    bl::Input::BeginFrame(kDt);
    bl::Input::Handle(bl::InputEvent::KeyDown(k));
    Frame();
    bl::Input::BeginFrame(kDt);
    bl::Input::Handle(bl::InputEvent::KeyUp(k));
  }
  bl::Transform& cam() { return rig->transform(); }

  GameObject* bus = nullptr;
  Mover* mover = nullptr;
  CameraDefault* rig = nullptr;
};

TEST_F(CameraRigTest, CameraButtonGoesRoundAllFourModes) {
  Build();
  ASSERT_EQ(rig->mode, Mode::SmoothFollow);
  // The list ends with the mode the rig started in, so the fourth click also proves that the cycle
  // closes.
  const Mode expected[] = {Mode::Fixed, Mode::MouseOrbit, Mode::Top, Mode::SmoothFollow};
  for (Mode m : expected) {
    rig->CameraButtonClicked();
    Frame();
    EXPECT_EQ(rig->mode, m);
  }
}

TEST_F(CameraRigTest, ChangeCameraKeyCycle) {
  struct Case {
    Mode from, to;
  };
  // The key's own cycle covers three modes; from the top view it returns to the chase camera.
  const Case cases[] = {{Mode::SmoothFollow, Mode::MouseOrbit},
                        {Mode::MouseOrbit, Mode::SmoothFollow},
                        {Mode::Fixed, Mode::SmoothFollow},
                        {Mode::Top, Mode::SmoothFollow}};
  Build();
  for (const Case& c : cases) {
    rig->mode = c.from;
    // This frame lets the rig take in the mode written from outside before the key arrives, so
    // that the two changes are not mixed in one frame.
    Frame();
    KeyTap(bl::Key::C);
    EXPECT_EQ(rig->mode, c.to) << "from mode " << static_cast<int>(c.from);
  }
  // Another key does nothing.
  rig->mode = Mode::Fixed;
  KeyTap(bl::Key::V);
  EXPECT_EQ(rig->mode, Mode::Fixed);
}

TEST_F(CameraRigTest, ModeButtonsAndArrows) {
  Build();
  rig->TopCamera();
  EXPECT_EQ(rig->mode, Mode::Top);
  rig->FixedCamera();
  EXPECT_EQ(rig->mode, Mode::Fixed);
  rig->SmoothCamera();
  EXPECT_EQ(rig->mode, Mode::SmoothFollow);
  // The expected angles are relative to this starting yaw: 15 to the left gives yaw - 15, then 40
  // to the right gives yaw + 25. Setting Fixed in between shows that each arrow switches to the
  // orbit by itself.
  const float yaw = rig->orbitYaw();
  rig->CameraLeftMove(15.0f);
  EXPECT_EQ(rig->mode, Mode::MouseOrbit);
  EXPECT_FLOAT_EQ(rig->orbitYaw(), yaw - 15.0f);
  rig->mode = Mode::Fixed;
  rig->CameraRightMove(40.0f);
  EXPECT_EQ(rig->mode, Mode::MouseOrbit);
  EXPECT_FLOAT_EQ(rig->orbitYaw(), yaw + 25.0f);
}

TEST_F(CameraRigTest, FixedAndTopModesSitOnTheirMounts) {
  Build(glm::vec3(5.0f, 0.0f, 8.0f), 30.0f);
  bl::Transform& fix = *rig->targetFixedPosition;
  bl::Transform& top = *rig->toptarget;

  rig->mode = Mode::Fixed;
  Frame();
  EXPECT_LT(glm::distance(cam().position(), fix.position()), 1e-4f);
  // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
  // of 0.9999 allows a difference of about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(cam().rotation(), fix.rotation())), 0.9999f);

  rig->mode = Mode::Top;
  Frame();
  EXPECT_LT(glm::distance(cam().position(), top.position()), 1e-4f);
  EXPECT_GT(std::abs(glm::dot(cam().rotation(), top.rotation())), 0.9999f);

  // Without their mounts both fall back to the follow point.
  rig->toptarget = nullptr;
  Frame();
  EXPECT_LT(glm::distance(cam().position(), rig->target->position()), 1e-4f);
  rig->targetFixedPosition = nullptr;
  rig->mode = Mode::Fixed;
  Frame();
  EXPECT_LT(glm::distance(cam().position(), rig->target->position()), 1e-4f);
}

TEST_F(CameraRigTest, FixedCameraReseatsItsMountAndTopCameraCopiesTheTopMount) {
  Build();
  bl::Transform& fix = *rig->targetFixedPosition;
  rig->FixedCamera();
  // The second call must change nothing more: the mount's offset is set to fixed values, not moved
  // by an amount each time. Of the mount's starting offset (0.3, 1.5, 4) only x survives, and its
  // 5 degree pitch is cleared, which makes |w| equal to 1.
  rig->FixedCamera();
  EXPECT_FLOAT_EQ(fix.localPosition().x, 0.3f);
  EXPECT_FLOAT_EQ(fix.localPosition().y, 2.19f);
  EXPECT_FLOAT_EQ(fix.localPosition().z, 6.0f);
  EXPECT_FLOAT_EQ(std::abs(fix.localRotation().w), 1.0f);

  rig->TopCamera();
  // Local values can be compared directly because both mounts are children of the bus.
  EXPECT_EQ(fix.localPosition(), rig->toptarget->localPosition());
  EXPECT_GT(std::abs(glm::dot(fix.localRotation(), rig->toptarget->localRotation())), 0.99999f);
}

TEST_F(CameraRigTest, SmoothFollowHoldsDistanceAndEasesHeightAndYaw) {
  Build();
  const auto& s = rig->smoothFollowSettings;
  mover->velocity = glm::vec3(10.0f, 0.0f, 0.0f);  // drives to the right, heading +Z
  Frame();
  // Larger than any angle gap, so the first comparison in the loop passes and only sets the
  // starting value.
  float lastYawGap = 1e9f;
  for (int i = 0; i < 300; ++i) {
    const float h0 = cam().position().y;
    Frame();
    const glm::vec3 p = rig->target->position();
    EXPECT_NEAR(HorizontalDistance(cam().position(), p), s.distance, 1e-3f);
    const float wanted = p.y + s.height;
    // Each frame closes the fraction heightDamping * dt of the height gap that was there before
    // the frame, so the old height h0 has to be read before the frame runs.
    EXPECT_NEAR(cam().position().y, h0 + (wanted - h0) * s.heightDamping * kDt, 1e-4f);
    // The yaw closes in on the direction of travel and never swings past it.
    const float gap = std::abs(bl::DeltaAngle(cam().eulerAngles().y, 90.0f));
    EXPECT_LE(gap, lastYawGap + 1e-3f);
    lastYawGap = gap;
  }
  EXPECT_LT(lastYawGap, 1.0f);
  // Travel along +X is a yaw of 90 although the bus still faces +Z, so the camera follows the
  // movement here and not the heading.
  EXPECT_NEAR(rig->smoothTargetAngle(), 90.0f, 0.5f);
  // Looking at the point 2.5 above the follow point.
  const glm::vec3 look = rig->target->position() + glm::vec3(0, s.height * s.viewHeightRatio, 0);
  EXPECT_GT(glm::dot(cam().forward(), glm::normalize(look - cam().position())), 0.9999f);
}

TEST_F(CameraRigTest, SlowBusKeepsTheWantedYaw) {
  Build(glm::vec3(0.0f), 40.0f);
  Frame();
  const float wanted = rig->smoothTargetAngle();
  EXPECT_NEAR(wanted, 40.0f, 1e-3f);
  // Half a unit per second is too slow to give a direction. Over the 2 seconds that follow,
  // neither the wanted yaw nor the velocity estimate may change, and the estimate is compared
  // exactly because it should not be touched at all.
  mover->velocity = glm::vec3(0.5f, 0.0f, 0.0f);
  const glm::vec3 v0 = rig->smoothVelocity();
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_FLOAT_EQ(rig->smoothTargetAngle(), wanted);
  EXPECT_EQ(rig->smoothVelocity(), v0);
}

TEST_F(CameraRigTest, ReversingBusSwingsTheChaseCameraRound) {
  Build();
  Frame();
  mover->velocity = glm::vec3(0.0f, 0.0f, -5.0f);  // backwards, heading stays +Z
  glm::vec3 v = rig->smoothVelocity();
  // The estimate starts as twice the follow point's forward direction, here (0, 0, 2), which gives
  // the loop below a known first value.
  ASSERT_NEAR(v.z, 2.0f, 1e-4f);
  for (int i = 0; i < 5; ++i) {
    Frame();
    // Each frame closes the fraction 5 * dt of the gap to the measured velocity.
    const float expected = v.z + (-5.0f - v.z) * 5.0f * kDt;
    EXPECT_NEAR(rig->smoothVelocity().z, expected, 1e-3f);
    v = rig->smoothVelocity();
  }
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_NEAR(std::abs(bl::DeltaAngle(rig->smoothTargetAngle(), 180.0f)), 0.0f, 0.5f);
  // The camera now rides ahead of the bus's nose, looking back at it.
  EXPECT_GT(cam().position().z, rig->target->position().z + 9.0f);
}

TEST_F(CameraRigTest, ZeroLengthFrameLeavesTheVelocityEstimate) {
  Build();
  mover->velocity = glm::vec3(0.0f, 0.0f, 12.0f);
  for (int i = 0; i < 30; ++i) Frame();
  const glm::vec3 v = rig->smoothVelocity();
  const float angle = rig->smoothTargetAngle();

  bl::Time::timeScale = 0.0f;
  // The bus is moved by hand while the frame length is 0. Distance divided by time would then not
  // be finite, so the estimate and the wanted angle must stay exactly as they were.
  bus->transform().setPosition(bus->transform().position() + glm::vec3(3.0f, 0.0f, 2.0f));
  Frame();
  EXPECT_EQ(rig->smoothVelocity(), v);
  EXPECT_EQ(rig->smoothTargetAngle(), angle);
  EXPECT_TRUE(std::isfinite(cam().position().x) && std::isfinite(cam().position().z));

  // The jump made while the clock stood still is not read as speed afterwards.
  bl::Time::timeScale = 1.0f;
  Frame();
  // The jump covers 3 units in x. Read as one frame's travel that is 180 units per second, and a
  // twelfth of it blended in would give 15 in x alone, above this limit. The bus's real speed is
  // 12, so a sound estimate stays below 13.
  EXPECT_LT(glm::length(rig->smoothVelocity()), 13.0f);
}

TEST_F(CameraRigTest, ModeChangeResetsTheChaseState) {
  Build();
  mover->velocity = glm::vec3(8.0f, 0.0f, 0.0f);
  for (int i = 0; i < 60; ++i) Frame();
  // Makes sure the chase has built up sideways speed, otherwise the reset checked below would
  // prove nothing.
  ASSERT_GT(rig->smoothVelocity().x, 4.0f);
  rig->mode = Mode::Fixed;
  Frame();
  // The follow point heads +Z: the estimate starts again from twice its forward direction.
  EXPECT_NEAR(rig->smoothVelocity().x, 0.0f, 1e-4f);
  EXPECT_NEAR(rig->smoothVelocity().z, 2.0f, 1e-4f);
  EXPECT_NEAR(rig->smoothTargetAngle(), 0.0f, 1e-3f);
}

TEST_F(CameraRigTest, OrbitPitchAndDistanceStayWithinLimits) {
  Build();
  rig->mode = Mode::MouseOrbit;
  // This is a reference to the live settings, so the limits are read from the rig and not repeated
  // here. The scroll wheel changes the distance in the same settings.
  const auto& o = rig->orbitSettings;
  struct Case {
    float mouseY, scroll, pitch, distance;
  };
  const Case cases[] = {
      {-100.0f, -100.0f, o.maxVerticalAngle, o.maxDistance},  // drag down, scroll out
      {100.0f, 100.0f, o.minVerticalAngle, o.minDistance},    // drag up, scroll in
  };
  // The second case starts where the first one ended, so the orbit travels from one set of limits
  // to the other. The checks inside the loop run on every frame to catch a value that leaves its
  // range for a moment and comes back.
  for (const Case& c : cases) {
    bl::Input::SetAxisOverride("Mouse Y", c.mouseY);
    bl::Input::SetAxisOverride("Mouse ScrollWheel", c.scroll);
    for (int i = 0; i < 240; ++i) {
      Frame();
      ASSERT_GE(rig->orbitPitch(), o.minVerticalAngle);
      ASSERT_LE(rig->orbitPitch(), o.maxVerticalAngle);
      ASSERT_GE(rig->orbitSettings.distance, o.minDistance);
      ASSERT_LE(rig->orbitSettings.distance, o.maxDistance);
      ASSERT_GE(rig->orbitDistance(), o.minDistance);
      ASSERT_LE(rig->orbitDistance(), o.maxDistance);
    }
    EXPECT_FLOAT_EQ(rig->orbitPitch(), c.pitch);
    EXPECT_FLOAT_EQ(rig->orbitSettings.distance, c.distance);
    // The actual distance eases towards the one in the settings, so it gets a tolerance where the
    // setting itself must match.
    EXPECT_NEAR(rig->orbitDistance(), c.distance, 0.05f);
  }
}

TEST_F(CameraRigTest, OrbitPlacesTheCameraAroundTheFollowPoint) {
  Build(glm::vec3(2.0f, 0.0f, -3.0f));
  rig->mode = Mode::MouseOrbit;
  // Holding the mouse at 0 leaves the arrow as the only thing that turns the orbit. The 600
  // frames, 10 seconds, then give the smoothing time to settle.
  bl::Input::SetAxisOverride("Mouse X", 0.0f);
  rig->CameraRightMove(60.0f);
  for (int i = 0; i < 600; ++i) Frame();
  const glm::quat wanted = bl::EulerToQuat(glm::vec3(rig->orbitPitch(), rig->orbitYaw(), 0.0f));
  EXPECT_GT(std::abs(glm::dot(cam().rotation(), wanted)), 0.9999f);
  // The offset is in the camera's own frame: 1 to the left, 3 up and the orbit distance back. It
  // is turned by the camera's actual rotation, so the result has to agree with the pose the rig
  // really took.
  const glm::vec3 expected =
      rig->target->position() + cam().rotation() * glm::vec3(-1.0f, 3.0f, -rig->orbitDistance());
  EXPECT_LT(glm::distance(cam().position(), expected), 1e-3f);
}

TEST_F(CameraRigTest, ReEnablingTakesTheOrbitFromTheCameraItself) {
  Build();
  rig->setEnabled(false);
  // Tilted slightly upwards: the pitch reads close to 360 and the orbit limits it to 80.
  cam().setEulerAngles(glm::vec3(-10.0f, 123.0f, 0.0f));
  rig->setEnabled(true);
  EXPECT_NEAR(rig->orbitYaw(), 123.0f, 1e-3f);
  // A pitch of -10 reads as 350. Enabling keeps that value as it is; the limit is applied only
  // once an orbit frame runs.
  EXPECT_NEAR(rig->orbitPitch(), 350.0f, 1e-3f);
  rig->mode = Mode::MouseOrbit;
  Frame();
  EXPECT_FLOAT_EQ(rig->orbitPitch(), rig->orbitSettings.maxVerticalAngle);
}

TEST_F(CameraRigTest, GameCompletedTurnsTheFollowPointOnTheGameClock) {
  Build();
  Frame();
  rig->GameCompleted();
  EXPECT_FALSE(rig->smoothFollowSettings.followVelocity);
  // One second of frames turns the follow point by 50 degrees, so the rate is 50 degrees per
  // second. The half second after the pause adds 25 and gives 75, with nothing added while the
  // clock stood still.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(rig->target->localEulerAngles().y, 50.0f, 0.05f);
  // The chase camera follows the follow point's heading round.
  EXPECT_NEAR(rig->smoothTargetAngle(), 50.0f, 0.05f);

  bl::Time::timeScale = 0.0f;
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(rig->target->localEulerAngles().y, 50.0f, 0.05f);
  bl::Time::timeScale = 1.0f;
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(rig->target->localEulerAngles().y, 75.0f, 0.05f);
  for (int i = 0; i < 600; ++i) Frame();
  // Still turning after full circles; the camera keeps its distance.
  EXPECT_NEAR(HorizontalDistance(cam().position(), rig->target->position()),
              rig->smoothFollowSettings.distance, 1e-3f);
}

TEST_F(CameraRigTest, NothingToFollow) {
  Build();
  rig->target = nullptr;
  rig->targetFixedPosition = nullptr;
  rig->toptarget = nullptr;
  // With all three references null, no mode may move the camera, so the exact starting position is
  // expected after every one of them.
  const glm::vec3 p = cam().position();
  for (Mode m : {Mode::SmoothFollow, Mode::MouseOrbit, Mode::Fixed, Mode::Top}) {
    rig->mode = m;
    Frames(3, kDt);
    EXPECT_EQ(cam().position(), p);
  }
}

TEST_F(CameraRigTest, FollowPointGivenLaterStartsTheChaseAfresh) {
  // The bus stands far from the origin so that a stale earlier position would show. A jump of 300
  // units read as one frame's travel would be 18000 units per second, where the fresh estimate is
  // 2 along the bus's heading, +X.
  Build(glm::vec3(300.0f, 0.0f, -450.0f), 90.0f);
  bl::Transform* point = rig->target;
  rig->target = nullptr;
  Frames(3, kDt);
  // The drive-button controller points the rig at the bus after the scene has started.
  rig->target = point;
  Frame();
  EXPECT_NEAR(rig->smoothVelocity().x, 2.0f, 1e-3f);
  EXPECT_NEAR(rig->smoothVelocity().z, 0.0f, 1e-3f);
  EXPECT_NEAR(rig->smoothTargetAngle(), 90.0f, 1e-3f);
}

}  // namespace
