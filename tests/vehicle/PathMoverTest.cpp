/*
 * Moves a walker along a two-leg path and checks its position and facing after known numbers of
 * frames. The walker starts at the origin, which the path leaves out, so the first leg runs from
 * wherever it stands.
 */
#include "common/SceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/vehicle/PathMover.h"

namespace bl::test {
namespace {

class PathMoverTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Load("PathTest", [](Scene&) {});
    walker = GameObject::Create("Passenger");
    mover = &walker->AddComponent<PathMover>();
    // 3 m east, then 4 m north: 7 m in 5 s at 1.4 m/s.
    mover->SetPath({{3, 0, 0}, {3, 0, 4}});
  }
  GameObject* walker = nullptr;
  PathMover* mover = nullptr;
};

TEST_F(PathMoverTest, WalksToTheEndFacingTheWayAndStops) {
  Frames(60);  // 1 s: 1.4 m along the first leg
  EXPECT_NEAR(walker->transform().position().x, 1.4f, 0.01f);
  EXPECT_NEAR(walker->transform().forward().x, 1.0f, 1e-4f);
  // With the 60 frames above this makes 210 frames, or 3.5 s.
  Frames(150);  // 3.5 s: 4.9 m, 1.9 m up the second leg
  EXPECT_NEAR(walker->transform().position().z, 1.9f, 0.02f);
  EXPECT_NEAR(walker->transform().forward().z, 1.0f, 1e-4f);
  EXPECT_FALSE(mover->arrived());
  // 310 frames are about 5.2 s, just over the 5 s the path takes.
  Frames(100);
  EXPECT_TRUE(mover->arrived());
  const glm::vec3 end = walker->transform().position();
  EXPECT_NEAR(glm::length(end - glm::vec3(3, 0, 4)), 0.0f, 1e-5f);
  Frames(120);
  EXPECT_EQ(walker->transform().position(), end) << "stays at the end";
}

TEST_F(PathMoverTest, DisabledMoverHoldsStill) {
  mover->setEnabled(false);
  Frames(120);
  EXPECT_EQ(walker->transform().position(), glm::vec3(0.0f));
  mover->setEnabled(true);
  // The distance is that of one second, so the two seconds spent disabled are not caught up.
  Frames(60);
  EXPECT_NEAR(walker->transform().position().x, 1.4f, 0.02f);
  mover->setEnabled(false);
  const glm::vec3 held = walker->transform().position();
  Frames(60);
  EXPECT_EQ(walker->transform().position(), held);
}

TEST_F(PathMoverTest, StoppedClockHoldsItStill) {
  // Frames still run, but scaled time does not advance.
  Time::timeScale = 0.0f;
  Frames(60);
  EXPECT_EQ(walker->transform().position(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace bl::test
