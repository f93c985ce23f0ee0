/*
 * Drives the showroom's follow camera and its turning wheels in small scenes and compares their
 * motion with hand-worked steps. The follow tests place five points 100 apart, so the x of the
 * followed point tells which one was chosen. The selected bus comes from the in-memory settings
 * store, which must be filled before the scene is built. Frames are 1/60 s long, and a damping of
 * 3 therefore closes a twentieth of a gap per frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "camera/BusRotation.h"
#include "camera/SmoothFollow.h"
#include "common/SceneFixture.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/MathUtil.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

using bl::GameObject;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Taken from the forward vector, so pitch doesn't disturb it: +Z gives 0, +X gives 90, and the
// result lies between -180 and 180.
float YawOf(const bl::Transform& t) {
  const glm::vec3 f = t.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

class ShowroomCamerasTest : public bl::test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    bl::SettingsStore::ResetForTests();
    bl::SettingsStore::OpenInMemory();
    bl::Time::timeScale = 1.0f;
  }

  // A camera with SmoothFollow and four follow points spread along x, each facing a yaw; the
  // scene's own target is a fifth point.
  SmoothFollow& BuildFollow(float rotationDamping, float heightDamping, float busYaw = 0.0f) {
    SmoothFollow* follow = nullptr;
    Load("Follow", [&](bl::Scene&) {
      bl::Transform* points[5];
      for (int i = 0; i < 5; ++i) {
        GameObject* p = GameObject::Create("Point" + std::to_string(i));
        p->transform().setPosition({100.0f * static_cast<float>(i), 1.0f, 0.0f});
        p->transform().setRotation(bl::EulerToQuat({0.0f, busYaw, 0.0f}));
        points[i] = &p->transform();
      }
      GameObject* cam = GameObject::Create("Main Camera");
      cam->transform().setPosition({0.0f, 4.0f, -20.0f});
      follow = &cam->AddComponent<SmoothFollow>();
      // The first argument is the scene's own target at x = 0; the other four belong to buses 1 to
      // 4, at x = 100 to 400.
      follow->SetTargets(points[0], points[1], points[2], points[3], points[4]);
      follow->SetDistance(10.0f, 5.0f);
      follow->SetDamping(rotationDamping, heightDamping);
    });
    return *follow;
  }
};

TEST_F(ShowroomCamerasTest, TheStoredBusPicksTheFollowPoint) {
  const struct {
    int stored;  // 0: none stored
    // Nothing stored counts as bus 1, while a number outside 1 to 4, such as 7 or -1, falls back
    // to the scene's own target at x = 0.
    float x;     // of the point followed
  } cases[] = {{0, 100.0f}, {1, 100.0f}, {3, 300.0f}, {4, 400.0f}, {7, 0.0f}, {-1, 0.0f}};
  for (const auto& c : cases) {
    bl::SettingsStore::ResetForTests();
    bl::SettingsStore::OpenInMemory();
    if (c.stored != 0) bl::SettingsStore::SetInt(keys::SelectedBus, c.stored);
    SmoothFollow& follow = BuildFollow(3.0f, 2.0f);
    Frames(1);
    ASSERT_NE(follow.followed(), nullptr) << c.stored;
    EXPECT_FLOAT_EQ(follow.followed()->position().x, c.x) << "stored " << c.stored;
  }
}

TEST_F(ShowroomCamerasTest, WithoutDampingOnlyTheDistanceIsKept) {
  SmoothFollow& follow = BuildFollow(0.0f, 0.0f, 90.0f);
  // With both dampings at 0 the camera keeps its own yaw of 0 and its height, although the target
  // faces 90.
  Frames(1);
  bl::Transform& cam = follow.transform();
  const glm::vec3 aim = follow.followed()->position();
  // The camera started 20 m south of the target at 4 m: it stays south at 4 m, 10 m away.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    EXPECT_NEAR(cam.position().y, 4.0f, 1e-3f);
    EXPECT_NEAR(glm::length(glm::vec2(cam.position().x - aim.x, cam.position().z - aim.z)), 10.0f,
                1e-3f);
  }
  EXPECT_NEAR(cam.position().x, aim.x, 1e-3f);
  EXPECT_NEAR(YawOf(cam), 0.0f, 0.01f);
}

TEST_F(ShowroomCamerasTest, TheYawEasesTheShortWayRound) {
  // 170 and -170 are 20 degrees apart across 180: the camera turns through 180, not through 0.
  const struct {
    float busYaw;
    float startYaw;
    float sign;  // of the first step
  } cases[] = {{-170.0f, 0.0f, -1.0f}, {170.0f, -170.0f, -1.0f}, {-170.0f, 170.0f, 1.0f}};
  for (const auto& c : cases) {
    SmoothFollow& follow = BuildFollow(3.0f, 2.0f, c.busYaw);
    bl::Transform& cam = follow.transform();
    const glm::vec3 aim = follow.followed()->position();
    const float r = glm::radians(c.startYaw);
    // The camera is put 10 units behind the point along the starting yaw and at the same height,
    // so looking at the point gives exactly that yaw.
    cam.setPosition(aim - glm::vec3(std::sin(r), 0.0f, std::cos(r)) * 10.0f);
    cam.LookAt(aim);
    Frames(1);
    const float step = bl::DeltaAngle(c.startYaw, YawOf(cam));
    // From 0 to -170 the first step is 170 * 3 / 60 = 8.5 degrees; the two cases across 180 have a
    // gap of 20 and step 1 degree. The sign tells which way round the camera went.
    EXPECT_NEAR(step, c.sign * std::abs(bl::DeltaAngle(c.startYaw, c.busYaw)) * 3.0f * kDt, 0.05f)
        << c.busYaw << " from " << c.startYaw;
    Frames(600);
    EXPECT_NEAR(bl::DeltaAngle(YawOf(cam), c.busYaw), 0.0f, 0.1f);
    EXPECT_NEAR(cam.position().y, aim.y + 5.0f, 0.01f);
  }
}

TEST_F(ShowroomCamerasTest, TheWheelsTurnWithTheGameClock) {
  BusRotation* spin = nullptr;
  Load("Spin",
       [&](bl::Scene&) { spin = &GameObject::Create("Wheel")->AddComponent<BusRotation>(); });
  Frames(1);
  const glm::quat before = spin->transform().localRotation();
  Frames(6);  // 0.1 s at 500 degrees a second
  // Undoing the earlier rotation leaves only the turn made in these six frames. It is 50 degrees,
  // and the axis may come out as +x or -x.
  const glm::quat turn = glm::inverse(before) * spin->transform().localRotation();
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 50.0f, 0.1f);
  EXPECT_NEAR(std::abs(glm::axis(turn).x), 1.0f, 1e-4f);
  bl::Time::timeScale = 0.0f;
  const glm::quat stopped = spin->transform().localRotation();
  Frames(30);
  EXPECT_NEAR(std::abs(glm::dot(stopped, spin->transform().localRotation())), 1.0f, 1e-6f);
}

}  // namespace
