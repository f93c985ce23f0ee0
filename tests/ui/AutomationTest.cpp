/*
 * Checks the helper that presses, drags and releases widgets by object instead of by screen
 * position. It aims at the centre of the object's rectangle and sends the pointer through the
 * normal event system, so handlers run as they would for a finger. When the object can't be
 * reached, the call returns false and fills in a reason, and the tests compare that text exactly.
 * A pointer stays held between Press and Release, so each Press that succeeds needs a matching
 * Release.
 */
#include <gtest/gtest.h>

#include "platform/ui/EventTrigger.h"
#include "platform/ui/UiAutomation.h"
#include "ui/UiFixture.h"

using namespace bl;
using namespace bl::ui;

namespace {

using Log = std::vector<std::string>;

class Automation : public test::UiTest {};

TEST_F(Automation, ATapPressesAndReleasesAtTheCentreThroughTheRealHitTest) {
  auto& ok = LoggedButton("OkButtonClicked", nullptr, {800, 400}, {320, 120});
  // The child takes the hit at the centre, yet the tap must succeed because the press goes up from
  // it to the button.
  Widget("label", &ok.gameObject(), {0, 0}, {320, 120});  // a child picture over the button
  std::string why;
  ASSERT_TRUE(UiAutomation::Tap(ok.gameObject(), &why)) << why;
  EXPECT_EQ(log,
            (Log{"OkButtonClicked:press", "OkButtonClicked:release", "OkButtonClicked:click"}));
  EXPECT_FALSE(EventSystem::IsHeld(0));
}

TEST_F(Automation, UnreachableObjectsFailWithAReason) {
  auto& hidden = LoggedButton("hiddenButton", nullptr, {0, 0}, {100, 100});
  hidden.gameObject().SetActive(false);
  GameObject* dialog = Widget("PauseDialog", nullptr, {0, 0}, {400, 400}, false);
  auto& inDialog = LoggedButton("ResumeButtonClicked", dialog, {0, 0}, {100, 100});
  dialog->SetActive(false);
  // This has a rectangle, an image and a button but no canvas above it, which leaves the missing
  // canvas as the reason to refuse it.
  GameObject* loose = GameObject::Create("loose");
  loose->AddComponent<RectTransform>();
  loose->AddComponent<Image>();
  loose->AddComponent<Button>();
  auto& away = LoggedButton("away", nullptr, {2500, 100}, {100, 100});
  auto& covered = LoggedButton("covered", nullptr, {600, 0}, {100, 100});
  // Created later, so it lies in front. It spans 550 to 850 across and 0 to 300 up, which takes in
  // the covered button's centre at (650, 50).
  Widget("shade", nullptr, {550, 0}, {300, 300});
  auto& locked = LoggedButton("locked", nullptr, {1000, 0}, {100, 100});
  locked.interactable = false;
  GameObject* picture = Widget("picture", nullptr, {1200, 0}, {100, 100});
  auto& flat = LoggedButton("flat", nullptr, {1400, 0}, {100, 100});
  // A zero scale on one axis is enough to leave no area to press.
  flat.transform().setLocalScale({0, 1, 1});
  GameObject* off = MakeCanvas("OffCanvas");
  auto& onOff = LoggedButton("onOffCanvas", off, {1600, 0}, {100, 100});
  // Only the Canvas component is switched off. The object stays active, so the reason must name
  // the canvas and not an inactive parent.
  off->GetComponent<Canvas>()->setEnabled(false);

  struct Case {
    GameObject* object;
    const char* reason;
  };
  const Case cases[] = {
      {&hidden.gameObject(), "\"hiddenButton\" is not active"},
      {&inDialog.gameObject(), "\"ResumeButtonClicked\" is hidden: \"PauseDialog\" is not active"},
      {loose, "\"loose\" is not on a canvas"},
      {&away.gameObject(), "\"away\" is off screen at (2550, 150)"},
      {&covered.gameObject(), "\"covered\" is covered by \"shade\" at (650, 50)"},
      {&locked.gameObject(), "\"locked\" is not interactable"},
      {picture, "\"picture\" does not react to a press"},
      {&flat.gameObject(), "\"flat\" has no size on screen"},
      {&onOff.gameObject(),
       "\"onOffCanvas\" is on the canvas \"OffCanvas\", which is switched off"},
  };
  for (const Case& c : cases) {
    // A new string for each case, so a reason left by the previous one can't satisfy the check.
    std::string why;
    EXPECT_FALSE(UiAutomation::Tap(*c.object, &why)) << c.object->name();
    EXPECT_EQ(why, c.reason);
  }
  // A refused tap must send no event to any logged button and must not leave pointer 0 down.
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(EventSystem::IsHeld(0));
}

TEST_F(Automation, ACoveringButtonIsNamedWithWhatWasHit) {
  auto& under = LoggedButton("under", nullptr, {0, 0}, {100, 100});
  auto& over = LoggedButton("over", nullptr, {0, 0}, {100, 100});
  Widget("overIcon", &over.gameObject(), {0, 0}, {100, 100});
  std::string why;
  EXPECT_FALSE(UiAutomation::Tap(under.gameObject(), &why));
  // The icon is what was hit, and the name in brackets is the button that would have received the
  // press.
  EXPECT_EQ(why, "\"under\" is covered by \"overIcon\" (of \"over\") at (50, 50)");
}

TEST_F(Automation, PressDragAndReleaseHoldAPointerAcrossFrames) {
  GameObject* wheel = Widget("Steering", nullptr, {100, 100}, {400, 400});
  Log seen;
  auto& t = wheel->AddComponent<EventTrigger>();
  auto note = [&](const char* what) {
    // The label pointer is copied because the parameter is gone once note returns. The log is
    // captured by reference so that all three callbacks add to the same list.
    return [&seen, what](const PointerEventData& e) {
      seen.push_back(std::string(what) + " " + std::to_string(int(e.position.x)) + "," +
                     std::to_string(int(e.position.y)));
    };
  };
  t.Add(EventTriggerType::PointerDown, note("down"));
  t.Add(EventTriggerType::Drag, note("drag"));
  t.Add(EventTriggerType::PointerUp, note("up"));
  auto& pedal = LoggedButton("SetRaceInputdown", nullptr, {1600, 100}, {200, 300});

  std::string why;
  ASSERT_TRUE(UiAutomation::Press(pedal.gameObject(), 0, &why)) << why;
  ASSERT_TRUE(UiAutomation::Press(*wheel, 1, &why)) << why;
  // Pointer 1 is still on the wheel, so a second press is refused. The single "down" in the log
  // below shows that nothing was sent.
  EXPECT_FALSE(UiAutomation::Press(*wheel, 1, &why));
  EXPECT_EQ(why, "pointer 1 is already held; release it first");
  // Frames passing must not let go of a held pointer.
  Frames(3);
  EXPECT_TRUE(pedal.pressed());
  // The target is an absolute screen position, not an offset from the centre at (300, 300).
  ASSERT_TRUE(UiAutomation::Drag(1, {500, 300}, &why)) << why;
  ASSERT_TRUE(UiAutomation::Release(*wheel, 1, &why)) << why;
  // The finger goes back to the centre before it lifts, as a real one would be seen to.
  EXPECT_EQ(seen, (Log{"down 300,300", "drag 500,300", "drag 300,300", "up 300,300"}));
  EXPECT_FALSE(UiAutomation::Release(*wheel, 1, &why));
  EXPECT_EQ(why, "pointer 1 is not held");
  EXPECT_FALSE(UiAutomation::Drag(2, {1, 1}, &why));
  EXPECT_EQ(why, "pointer 2 is not held");
  // Tap works with pointer 0, so it has to fail while that pointer is held. The log at the end
  // still has one press.
  EXPECT_FALSE(UiAutomation::Tap(pedal.gameObject(), &why));  // pointer 0 is holding the pedal
  ASSERT_TRUE(UiAutomation::Release(pedal.gameObject(), 0, &why)) << why;
  EXPECT_EQ(log,
            (Log{"SetRaceInputdown:press", "SetRaceInputdown:release", "SetRaceInputdown:click"}));
}

TEST_F(Automation, AReleaseStillLiftsThePointerWhenTheObjectHasGone) {
  auto& b = LoggedButton("b", nullptr, {0, 0}, {100, 100});
  // The object goes inactive during its own press, before Press returns.
  b.onPress.push_back([&b] { b.gameObject().SetActive(false); });  // hides itself when held
  std::string why;
  ASSERT_TRUE(UiAutomation::Press(b.gameObject(), 2, &why)) << why;
  // Release can't insist on an active object as Tap does, or pointer 2 would stay held with no way
  // to lift it through this object.
  ASSERT_TRUE(UiAutomation::Release(b.gameObject(), 2, &why)) << why;
  EXPECT_FALSE(EventSystem::IsHeld(2));
}

}  // namespace
