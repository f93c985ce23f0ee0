/*
 * Feeds raw pointer events to the event system and checks which widget receives them and in what
 * order. HitGraphic gives the front-most graphic under a point. HitTest goes on up from that
 * graphic to the nearest enabled handler and gives null when there is none, even if another button
 * lies behind. The object found at PointerDown keeps the pointer's drags and release until the
 * lift, and a click follows only when the lift is on it too. Pointers are told apart by id, and
 * buttons write their events to a log shared with the fixture.
 */
#include <gtest/gtest.h>

#include "platform/core/UiScale.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Text.h"
#include "ui/UiFixture.h"

using namespace bl;
using namespace bl::ui;

namespace {

using Log = std::vector<std::string>;

class Pointers : public test::UiTest {};

TEST_F(Pointers, AButtonGetsPressDragAndReleaseFromAPointerOnItAndNothingFromOneOutside) {
  auto& b = LoggedButton("b", nullptr, {100, 100}, {200, 100});
  int drags = 0;
  auto& trigger = b.gameObject().AddComponent<EventTrigger>();
  trigger.Add(EventTriggerType::Drag, [&](const PointerEventData&) { ++drags; });

  // The target is chosen when the pointer goes down. Moving onto the button later, or lifting
  // there, must not start a press.
  EventSystem::PointerDown(3, {50, 50});  // outside
  EventSystem::PointerMove(3, {150, 150});
  EventSystem::PointerUp(3, {150, 150});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(drags, 0);

  EventSystem::PointerDown(1, {150, 150});
  EXPECT_TRUE(b.pressed());
  EXPECT_EQ(EventSystem::Pressed(1), &b.gameObject());
  EventSystem::PointerMove(1, {160, 150});
  EventSystem::PointerMove(1, {900, 900});  // drags keep coming once off the button
  EXPECT_EQ(drags, 2);
  EventSystem::PointerUp(1, {900, 900});  // released elsewhere: no click
  EXPECT_EQ(log, (Log{"b:press", "b:release"}));
  EXPECT_FALSE(b.pressed());

  log.clear();
  EventSystem::PointerDown(1, {150, 150});
  // The finger has moved 100 units, but (250, 180) is still inside the button, which spans 100 to
  // 300 by 100 to 200. That makes it a click.
  EventSystem::PointerUp(1, {250, 180});
  EXPECT_EQ(log, (Log{"b:press", "b:release", "b:click"}));
}

// On a small dense screen a finger that lands on the road beside a control still presses it:
// the nearest one whose rectangle, grown to a fingertip's width, holds the point. Widgets that
// are hit (a board with no handler) keep the press, and a screen of unknown or desktop density
// keeps the drawn rectangles.
TEST_F(Pointers, AFingerBesideAControlReachesItOnlyOnASmallDenseScreen) {
  LoggedButton("a", nullptr, {100, 100}, {150, 150});
  LoggedButton("b", nullptr, {270, 100}, {150, 150});  // 20 units beside a
  Widget("board", nullptr, {600, 100}, {200, 200});
  LoggedButton("c", nullptr, {810, 100}, {150, 150});
  struct Case {
    const char* what;
    float dpi;  // on a 1136 x 640 screen: 326 makes a fingertip 195 units wide
    glm::vec2 at;
    const char* pressed;  // nullptr: nothing
  };
  // At 326 dpi the 150-unit buttons grow to 195, which is 22.5 more on each side. The lower edge
  // of "a" moves from 100 to 77.5, so y = 80 reaches it and y = 70 does not. At x = 258 both grown
  // buttons hold the point, but "a" ends 8 units away and "b" starts 12 away; at 262 the distances
  // swap.
  const Case cases[] = {
      {"just under a", 326, {175, 80}, "a"},
      {"beyond a fingertip's reach", 326, {175, 70}, nullptr},
      {"between a and b, nearer a", 326, {258, 175}, "a"},
      {"between a and b, nearer b", 326, {262, 175}, "b"},
      {"on the board beside c", 326, {790, 175}, nullptr},
      {"in the gap beside c", 326, {805, 175}, "c"},
      {"just under a on a 96 dpi screen", 96, {175, 80}, nullptr},
      {"just under a, density unknown", 0, {175, 80}, nullptr},
  };
  // The fingertip's width in canvas units depends on the screen size as well as the density, so
  // both must be set.
  Canvas::SetScreenSize(1136, 640);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiScale::SetDisplayDpi(c.dpi);
    GameObject* hit = EventSystem::HitTest(c.at);
    // A null hit and a null expectation both turn into "nothing", so they can be compared as text.
    EXPECT_EQ(hit ? hit->name() : std::string("nothing"), c.pressed ? c.pressed : "nothing");
  }
  // A press and release there is a click of the control.
  UiScale::SetDisplayDpi(326);
  // Both points are below the drawn edge at y = 100, so the release has to use the grown rectangle
  // too for this to count as a click.
  EventSystem::PointerDown(1, {175, 80});
  EventSystem::PointerUp(1, {176, 82});
  EXPECT_EQ(log, (Log{"a:press", "a:release", "a:click"}));
  // The density is global. Left at 326, it would widen the buttons in later tests.
  UiScale::SetDisplayDpi(0);
}

TEST_F(Pointers, TwoPointersAtOnceReachTwoWidgets) {
  auto& pedal = LoggedButton("pedal", nullptr, {1600, 100}, {200, 300});
  GameObject* wheel = Widget("wheel", nullptr, {100, 100}, {400, 400});
  std::vector<PointerEventData> wheelEvents;
  auto& t = wheel->AddComponent<EventTrigger>();
  // One callback takes all three types, so the list keeps the events in the order they arrived.
  for (auto type :
       {EventTriggerType::PointerDown, EventTriggerType::Drag, EventTriggerType::PointerUp})
    t.Add(type, [&](const PointerEventData& e) { wheelEvents.push_back(e); });

  EventSystem::PointerDown(1, {1700, 200});  // a finger holds the pedal
  EventSystem::PointerDown(2, {300, 450});   // another grabs the wheel
  EventSystem::PointerMove(2, {450, 300});
  EventSystem::PointerMove(1, {1710, 210});  // the pedal finger wobbles: not the wheel's
  EventSystem::PointerUp(2, {460, 250});
  EXPECT_TRUE(pedal.pressed());
  EventSystem::PointerUp(1, {1710, 210});

  EXPECT_EQ(log, (Log{"pedal:press", "pedal:release", "pedal:click"}));
  // Down, drag and up of pointer 2 only. This must stop the test on failure, since entries 1 and 2
  // are read below.
  ASSERT_EQ(wheelEvents.size(), 3u);
  for (const auto& e : wheelEvents) {
    EXPECT_EQ(e.pointerId, 2);
    EXPECT_EQ(e.pointerPress, wheel);
    // The press position stays at the landing point through the drag and the release.
    EXPECT_EQ(e.pressPosition, glm::vec2(300, 450));
  }
  EXPECT_EQ(wheelEvents[1].position, glm::vec2(450, 300));
  // The delta is measured from the same pointer's last position: 450 - 300 = 150 and 300 - 450 =
  // -150.
  EXPECT_EQ(wheelEvents[1].delta, glm::vec2(150, -150));
  EXPECT_EQ(wheelEvents[2].position, glm::vec2(460, 250));
}

TEST_F(Pointers, TheFrontMostWidgetTakesThePress) {
  // Later siblings cover earlier ones, children cover their parents, and a canvas of higher
  // sorting order covers one of lower order whatever their places in the hierarchy.
  LoggedButton("back", nullptr, {0, 0}, {500, 500});
  LoggedButton("front", nullptr, {100, 100}, {100, 100});
  auto& parent = LoggedButton("parent", nullptr, {600, 0}, {300, 300});
  LoggedButton("child", &parent.gameObject(), {0, 0}, {100, 100});
  // The two extra canvases have orders on either side of the fixture's own canvas. Their buttons
  // share one rectangle with "under", so only the sorting order can decide between them.
  GameObject* top = MakeCanvas("Top", 5);
  GameObject* bottom = MakeCanvas("Bottom", -1);
  LoggedButton("top", top, {1000, 0}, {100, 100});
  LoggedButton("under", nullptr, {1000, 0}, {100, 100});
  // Created last of the three, yet it must lose to both because its canvas has the lowest order.
  LoggedButton("bottom", bottom, {1000, 0}, {100, 100});

  struct Case {
    glm::vec2 at;
    const char* hit;
  };
  const Case cases[] = {{{150, 150}, "front"},
                        {{300, 300}, "back"},
                        {{650, 50}, "child"},
                        {{850, 250}, "parent"},
                        {{1050, 50}, "top"}};
  for (const Case& c : cases) {
    GameObject* o = EventSystem::HitTest(c.at);
    ASSERT_NE(o, nullptr) << c.hit;
    EXPECT_EQ(o->name(), c.hit);
  }
  // Layers are taken away from the front one by one, first by deactivating an object and then by
  // disabling a Canvas component. Either way the next canvas down must take the hit.
  top->SetActive(false);
  EXPECT_EQ(EventSystem::HitTest({1050, 50})->name(), "under");
  canvas->GetComponent<Canvas>()->setEnabled(false);
  EXPECT_EQ(EventSystem::HitTest({1050, 50})->name(), "bottom");
}

TEST_F(Pointers, InactiveObjectsAndDisabledOrNonTargetGraphicsAreNotHit) {
  // Fills the area behind everything else, so each widget that lets the pointer through shows up
  // as a hit on "back".
  LoggedButton("back", nullptr, {0, 0}, {400, 400});
  auto& hidden = LoggedButton("hidden", nullptr, {0, 0}, {100, 100});
  hidden.gameObject().SetActive(false);
  GameObject* panel = Widget("panel", nullptr, {100, 0}, {100, 100}, false);
  LoggedButton("inHiddenPanel", panel, {0, 0}, {100, 100});
  panel->SetActive(false);
  auto& off = LoggedButton("offGraphic", nullptr, {200, 0}, {100, 100});
  off.GetComponent<Image>()->setEnabled(false);
  auto& label = Widget("label", nullptr, {300, 0}, {100, 100}, false)->AddComponent<Text>();
  label.text = "over the button";  // labels let the pointer through by default
  auto& clear = LoggedButton("passThrough", nullptr, {0, 200}, {100, 100});
  clear.GetComponent<Image>()->raycastTarget = false;

  // One point at the centre of each of the five widgets laid over the button.
  for (glm::vec2 p : {glm::vec2(50, 50), {150, 50}, {250, 50}, {350, 50}, {50, 250}})
    EXPECT_EQ(EventSystem::HitTest(p)->name(), "back") << p.x << "," << p.y;
  EventSystem::PointerDown(1, {50, 50});
  EventSystem::PointerUp(1, {50, 50});
  EXPECT_EQ(log, (Log{"back:press", "back:release", "back:click"}));
}

TEST_F(Pointers, AGraphicWithNoHandlerSwallowsThePress) {
  LoggedButton("behind", nullptr, {0, 0}, {400, 400});
  Widget("backdrop", nullptr, {0, 0}, {400, 400});  // a dialog's shade
  // The search does not go on to "behind" after a graphic without a handler, so a dialog's shade
  // blocks the buttons below it.
  EXPECT_EQ(EventSystem::HitTest({100, 100}), nullptr);
  EXPECT_EQ(EventSystem::HitGraphic({100, 100})->name(), "backdrop");
  EventSystem::PointerDown(1, {100, 100});
  EventSystem::PointerUp(1, {100, 100});
  EXPECT_TRUE(log.empty());
}

TEST_F(Pointers, ThePressGoesUpToTheNearestHandler) {
  auto& b = LoggedButton("button", nullptr, {0, 0}, {300, 100});
  Widget("icon", &b.gameObject(), {10, 10}, {80, 80});
  EXPECT_EQ(EventSystem::HitGraphic({50, 50})->name(), "icon");
  EXPECT_EQ(EventSystem::HitTest({50, 50}), &b.gameObject());
  b.setEnabled(false);  // a switched-off handler does not count
  // The icon is still hit, but with the button disabled there is no handler above it to take the
  // press.
  EXPECT_EQ(EventSystem::HitTest({50, 50}), nullptr);
}

TEST_F(Pointers, ANonInteractableButtonIgnoresPressesButStillShields) {
  LoggedButton("behind", nullptr, {0, 0}, {400, 400});
  auto& b = LoggedButton("locked", nullptr, {0, 0}, {400, 400});
  b.interactable = false;
  EventSystem::PointerDown(1, {100, 100});
  EventSystem::PointerUp(1, {100, 100});
  // Neither button may react: the locked one ignores the press and also keeps it from the one
  // behind.
  EXPECT_TRUE(log.empty());
  // Calling Click directly obeys the same flag as a real press. When it is allowed, it logs a
  // click with no press or release.
  b.Click();
  EXPECT_TRUE(log.empty());
  b.interactable = true;
  b.Click();
  EXPECT_EQ(log, (Log{"locked:click"}));
}

TEST_F(Pointers, TurnedAndScaledWidgetsAreHitWhereTheyAreDrawn) {
  auto& bar = LoggedButton("bar", nullptr, {0, 0}, {600, 40});
  auto* rt = bar.GetComponent<RectTransform>();
  rt->Place({0, 0}, {1000, 500}, {600, 40});
  bar.transform().setLocalEulerAngles({0, 0, 90});  // now standing up
  // The bar is 600 long and 40 thick and turns about (1000, 500). Once upright it covers the point
  // 250 units above, and no longer the one 250 units to the right.
  EXPECT_EQ(EventSystem::HitTest({1000, 750}), &bar.gameObject());
  EXPECT_EQ(EventSystem::HitTest({1250, 500}), nullptr);
  // With no area left, even the bar's own position must miss.
  bar.transform().setLocalScale({0, 0, 1});  // a dialog scaled out
  EXPECT_EQ(EventSystem::HitTest({1000, 500}), nullptr);
}

TEST_F(Pointers, ButtonsTintWhilePressedAndDimWhenNotInteractable) {
  auto& b = LoggedButton("b", nullptr, {0, 0}, {100, 100});
  const Image& img = *b.GetComponent<Image>();
  EventSystem::PointerDown(1, {50, 50});
  EXPECT_EQ(img.tint, b.pressedTint);
  // The tint must last until the last finger has lifted, so the button can't reset it at the first
  // release.
  EventSystem::PointerDown(2, {60, 60});  // two fingers on one button
  EventSystem::PointerUp(1, {50, 50});
  EXPECT_EQ(img.tint, b.pressedTint);
  EventSystem::PointerUp(2, {60, 60});
  EXPECT_EQ(img.tint, glm::vec4(1.0f));
  b.interactable = false;
  // The disabled tint is checked after a frame, which gives the button the chance to notice the
  // changed flag.
  Frames(1);
  EXPECT_EQ(img.tint, b.disabledTint);
}

TEST_F(Pointers, AHeldButtonThatIsHiddenLetsGoOnceAndNotAgainOnTheLift) {
  auto& pedal = LoggedButton("pedal", nullptr, {0, 0}, {100, 100});
  EventSystem::PointerDown(1, {50, 50});
  // Hiding the button releases it at once and without a click, so a pedal can't stay down while it
  // is out of sight.
  pedal.gameObject().SetActive(false);
  EXPECT_EQ(log, (Log{"pedal:press", "pedal:release"}));
  pedal.gameObject().SetActive(true);
  // The pointer still holds the button, which is visible again, so the lift counts as a click. The
  // release was already sent and must not come twice.
  EventSystem::PointerUp(1, {50, 50});
  EXPECT_EQ(log, (Log{"pedal:press", "pedal:release", "pedal:click"}));
  EXPECT_FALSE(pedal.pressed());
}

TEST_F(Pointers, ADestroyedWidgetIsForgottenByThePointerHoldingIt) {
  auto& b = LoggedButton("b", nullptr, {0, 0}, {100, 100});
  EventSystem::PointerDown(1, {50, 50});
  Destroy(&b.gameObject());
  // From here on the reference to the button is dangling and must not be used.
  Frames(1);  // the object is gone at the end of the frame
  EXPECT_EQ(EventSystem::Pressed(1), nullptr);
  // The finger is still on the glass, so the pointer stays held with nothing under it. The move
  // and the lift below must cope with that empty target.
  EXPECT_TRUE(EventSystem::IsHeld(1));
  EventSystem::PointerMove(1, {60, 60});
  EventSystem::PointerUp(1, {60, 60});
  EXPECT_FALSE(EventSystem::IsHeld(1));
}

TEST_F(Pointers, CancelAllLiftsEveryPointerWithoutClicks) {
  LoggedButton("a", nullptr, {0, 0}, {100, 100});
  LoggedButton("b", nullptr, {200, 0}, {100, 100});
  EventSystem::PointerDown(1, {50, 50});
  EventSystem::PointerDown(2, {250, 50});
  EventSystem::CancelAll();
  // Both pointers were still on their buttons, so an ordinary lift would have clicked. Cancelling
  // sends the releases alone.
  EXPECT_EQ(log, (Log{"a:press", "b:press", "a:release", "b:release"}));
  EXPECT_FALSE(EventSystem::IsHeld(1));
  EXPECT_FALSE(EventSystem::IsHeld(2));
}

TEST_F(Pointers, ASecondPressOfTheSamePointerLiftsTheFirst) {
  LoggedButton("a", nullptr, {0, 0}, {100, 100});
  LoggedButton("b", nullptr, {200, 0}, {100, 100});
  EventSystem::PointerDown(1, {50, 50});
  // No lift came in between, as when an up event is lost. The old press ends with a release but no
  // click before the new one starts.
  EventSystem::PointerDown(1, {250, 50});
  EventSystem::PointerUp(1, {250, 50});
  EXPECT_EQ(log, (Log{"a:press", "a:release", "b:press", "b:release", "b:click"}));
}

TEST_F(Pointers, EnterAndExitFollowTheMouseAndTouches) {
  GameObject* w = Widget("w", nullptr, {0, 0}, {100, 100});
  Log seen;
  auto& t = w->AddComponent<EventTrigger>();
  t.Add(EventTriggerType::PointerEnter,
        [&](const PointerEventData& e) { seen.push_back("enter" + std::to_string(e.pointerId)); });
  t.Add(EventTriggerType::PointerExit,
        [&](const PointerEventData& e) { seen.push_back("exit" + std::to_string(e.pointerId)); });
  EventSystem::PointerMove(0, {50, 50});  // the mouse hovers in and out
  // Moving within the widget must not send a second enter.
  EventSystem::PointerMove(0, {60, 50});
  EventSystem::PointerMove(0, {500, 50});
  // Pointer 0 can hover without being pressed, but other pointers count only while they are down,
  // so this move sends nothing.
  EventSystem::PointerMove(1, {50, 50});  // a finger that is not down is nowhere
  EventSystem::PointerDown(2, {50, 50});  // a touch enters as it lands, exits as it lifts
  EventSystem::PointerUp(2, {50, 50});
  EXPECT_EQ(seen, (Log{"enter0", "exit0", "enter2", "exit2"}));
}

TEST_F(Pointers, TriggerEntriesRunInOrderAndOnesAddedByACallbackWaitForTheNextEvent) {
  GameObject* w = Widget("w", nullptr, {0, 0}, {100, 100});
  auto& t = w->AddComponent<EventTrigger>();
  Log seen;
  t.Add(EventTriggerType::PointerDown, [&](const PointerEventData&) {
    seen.push_back("first");
    // The list grows while it is being run. The new entry must neither disturb the loop nor run
    // for this same press, so "late" is missing from the log.
    t.Add(EventTriggerType::PointerDown, [&](const PointerEventData&) { seen.push_back("late"); });
  });
  t.Add(EventTriggerType::PointerDown, [&](const PointerEventData&) { seen.push_back("second"); });
  t.Add(EventTriggerType::PointerUp, [&](const PointerEventData&) { seen.push_back("up"); });
  EventSystem::PointerDown(1, {10, 10});
  EventSystem::PointerUp(1, {10, 10});
  EXPECT_EQ(seen, (Log{"first", "second", "up"}));
  // Three entries from the test and one from the callback. Each further press would add another,
  // since "first" adds one every time it runs.
  EXPECT_EQ(t.triggers.size(), 4u);
}

}  // namespace
