/*
 * Works a vehicle carousel through its arrows, its circling and its select button, in a small
 * scene that Build sets up around a fixed target. Shown reads the outcome from which vehicle is
 * active, and Bearing from where the carousel stands about the target. The current position is a
 * static index on each carousel class; SelectButton also writes it to the settings store, from
 * which the next carousel built takes its start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/GameRunFixture.h"
#include "frontend/VehicleSelection1.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/MathUtil.h"
#include "platform/time/Time.h"

using bl::GameObject;

namespace {

class CarouselTest : public bl::test::GameRunFixture {
 protected:
  // A carousel of `children` vehicles 2 m from its target, which stands at (10, 0, 0).
  template <class C = VehicleSelection>
  C& Build(int children, bool orbit = false) {
    C* out = nullptr;
    Load("Carousel", [&](bl::Scene&) {
      GameObject* target = GameObject::Create("target1");
      target->transform().setPosition({10.0f, 0.0f, 0.0f});
      GameObject* root = GameObject::Create("Carousel");
      root->transform().setPosition({10.0f, 0.0f, -2.0f});
      for (int i = 0; i < children; ++i) GameObject::Create("V" + std::to_string(i), root);
      out = &root->AddComponent<C>();
      out->target1 = target;
      out->orbitY = orbit;
      out->window1 = GameObject::Create("window1");
      out->window2 = GameObject::Create("window2");
    });
    Step(1);
    // The reference belongs to the scene just loaded; a later Build loads another one, so tests
    // stop using the earlier carousel there.
    return *out;
  }
  // Gives the index of the one active vehicle, -1 when none is active and -2 when several are, so
  // comparing with an index also proves that nothing else is on show.
  static int Shown(const VehicleSelection& c) {
    int shown = -1, count = 0;
    for (size_t i = 0; i < c.vehicles().size(); ++i)
      if (c.vehicles()[i]->activeSelf()) {
        shown = static_cast<int>(i);
        ++count;
      }
    return count > 1 ? -2 : shown;
  }
  // Angle about the target in degrees, 0 towards +z and 90 towards +x. Build places the carousel
  // at (10, 0, -2), which gives 180, right on the seam: 18 degrees further reads -162, so tests
  // compare bearings with DeltaAngle and not by subtraction.
  static float Bearing(const VehicleSelection& c) {
    const glm::vec3 d = c.transform().position() - glm::vec3(10.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(d.x, d.z));
  }
};

TEST_F(CarouselTest, TheArrowsStopAtBothEndsAndTheWindowsFollow) {
  VehicleSelection& c = Build(4);
  EXPECT_EQ(Shown(c), 0);
  EXPECT_FALSE(c.window1->activeSelf());
  EXPECT_TRUE(c.window2->activeSelf());
  const struct {
    int shown;
    bool window1, window2;
  } after[] = {{1, true, true}, {2, true, true}, {3, true, false}, {3, true, false}};
  // The fourth press comes at the last vehicle and must change nothing.
  for (const auto& a : after) {
    c.RightButton();
    Step(1);
    EXPECT_EQ(Shown(c), a.shown);
    EXPECT_EQ(VehicleSelection::index, a.shown);
    EXPECT_EQ(c.window1->activeSelf(), a.window1) << a.shown;
    EXPECT_EQ(c.window2->activeSelf(), a.window2) << a.shown;
  }
  // No frame is stepped between the presses, so each must take effect at once to get from 3 back
  // to 0.
  for (int i = 0; i < 3; ++i) c.LeftButton();
  EXPECT_EQ(Shown(c), 0);
}

TEST_F(CarouselTest, LeftAtTheFirstTurnsTheCarouselByOneFramesCircling) {
  VehicleSelection& c = Build(4);
  const float before = Bearing(c);
  c.LeftButton();
  EXPECT_EQ(Shown(c), 0);
  EXPECT_EQ(VehicleSelection::index, 0);
  // Circling is off in this carousel, so the whole turn comes from the button.
  EXPECT_NEAR(bl::DeltaAngle(before, Bearing(c)), 18.0f * kDt, 1e-3f);
  EXPECT_NEAR(glm::length(c.transform().position() - glm::vec3(10, 0, 0)), 2.0f, 1e-4f);
}

TEST_F(CarouselTest, CirclingTurnsEighteenDegreesASecondFacingTheTarget) {
  VehicleSelection& c = Build(4, true);
  const float before = Bearing(c);
  Seconds(1.0f);
  EXPECT_NEAR(bl::DeltaAngle(before, Bearing(c)), 18.0f, 0.05f);
  const glm::vec3 toTarget = glm::normalize(glm::vec3(10, 0, 0) - c.transform().position());
  EXPECT_NEAR(glm::dot(c.transform().forward(), toTarget), 1.0f, 1e-4f);
  // The clock stopped, the carousel stands.
  bl::Time::timeScale = 0.0f;
  const float stopped = Bearing(c);
  Step(30);
  EXPECT_NEAR(Bearing(c), stopped, 1e-4f);
  // timeScale is static, so it is put back for whatever runs next.
  bl::Time::timeScale = 1.0f;
}

TEST_F(CarouselTest, SelectStoresThePositionAndEitherCarouselStartsThere) {
  VehicleSelection& c = Build(4);
  // Empty scenes under the names the two select buttons load.
  bl::SceneManager::Register("Mainmenu", [](bl::Scene&) { return true; });
  bl::SceneManager::Register("Levelmenu", [](bl::Scene&) { return true; });
  c.RightButton();
  c.RightButton();
  c.SelectButton();
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::VehicleSelected, -1), 2);
  // The position is stored during the press, but the scene is checked only after a frame.
  Step(1);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "Mainmenu");
  // This carousel is of the other class, yet starts at 2, because both read the same stored
  // setting.
  VehicleSelection1& other = Build<VehicleSelection1>(4);
  EXPECT_EQ(Shown(other), 2);
  EXPECT_EQ(VehicleSelection1::index, 2);
  other.RightButton();
  // Each class keeps its own index.
  EXPECT_EQ(VehicleSelection1::index, 3);
  EXPECT_EQ(VehicleSelection::index, 2);
  other.SelectButton();
  Step(1);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "Levelmenu");
  // Beyond the children: nothing on show, the windows as they were.
  bl::SettingsStore::SetInt(keys::VehicleSelected, 6);
  VehicleSelection& none = Build(4);
  EXPECT_EQ(Shown(none), -1);
  EXPECT_TRUE(none.window1->activeSelf());
  EXPECT_TRUE(none.window2->activeSelf());
}

}  // namespace
