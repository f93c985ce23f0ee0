/*
 * Feeds made-up device events through Input into a registered UI system and checks what the
 * widgets and event triggers report. A frame helper opens the input frame, hands over the events
 * and runs one frame, so an expectation after it sees the finished result. The button log and the
 * captured lists record the order of callbacks, not just that they came.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/UiSystem.h"
#include "ui/UiFixture.h"

using namespace bl;
using namespace bl::ui;

namespace {

using Log = std::vector<std::string>;

// Device events reach the widgets through Input and the UI system, at the start of the frame.
class UiSystemTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Input::Reset();
    Engine::AddSystem(&system);
  }
  void TearDown() override {
    // The engine was given the address of a member, so it is taken out before the fixture goes
    // away.
    Engine::RemoveSystem(&system);
    Input::Reset();
    UiTest::TearDown();
  }
  // One frame of the app loop with these device events.
  void Frame(std::initializer_list<InputEvent> events) {
    // BeginFrame comes first, then the events, then the frame that consumes them: a press is
    // visible as soon as this helper returns.
    Input::BeginFrame(1.0f / 60.0f);
    for (const InputEvent& e : events) Input::Handle(e);
    Frames(1);
  }
  UiSystem system;
};

using T = InputEvent::Type;

TEST_F(UiSystemTest, FingersAndTheMouseReachWidgetsBeforeTheFramesGameCode) {
  auto& pedal = LoggedButton("pedal", nullptr, {1600, 100}, {200, 300});
  GameObject* wheel = Widget("wheel", nullptr, {100, 100}, {400, 400});
  Log seen;
  auto& t = wheel->AddComponent<EventTrigger>();
  t.Add(EventTriggerType::Drag,
        [&](const PointerEventData& e) { seen.push_back("drag" + std::to_string(e.pointerId)); });

  Frame({InputEvent::Pointer(T::PointerDown, 1, {1700, 200}),
         InputEvent::Pointer(T::PointerDown, 2, {300, 300})});
  EXPECT_TRUE(pedal.pressed());
  EXPECT_EQ(EventSystem::Pressed(2), wheel);
  Frame({InputEvent::Pointer(T::PointerMove, 2, {350, 320})});
  Frame({InputEvent::Pointer(T::PointerUp, 2, {350, 320}),
         InputEvent::Pointer(T::PointerUp, 1, {1700, 200})});
  // One move gives one drag, carrying the id of the finger that moved; the held pedal finger and
  // the lift at the same spot add none.
  EXPECT_EQ(seen, (Log{"drag2"}));
  EXPECT_EQ(log, (Log{"pedal:press", "pedal:release", "pedal:click"}));

  // The mouse's left button is pointer 0.
  log.clear();
  Frame({InputEvent::Pointer(T::PointerDown, 0, {1650, 150})});
  Frame({InputEvent::Pointer(T::PointerUp, 0, {1650, 150})});
  EXPECT_EQ(log, (Log{"pedal:press", "pedal:release", "pedal:click"}));
}

TEST_F(UiSystemTest, AMouseMovingWithNoButtonHeldHovers) {
  GameObject* w = Widget("w", nullptr, {0, 0}, {100, 100});
  Log seen;
  auto& t = w->AddComponent<EventTrigger>();
  t.Add(EventTriggerType::PointerEnter, [&](const PointerEventData&) { seen.push_back("enter"); });
  t.Add(EventTriggerType::PointerExit, [&](const PointerEventData&) { seen.push_back("exit"); });
  Frame({InputEvent::Mouse({50, 50}, {50, 50})});
  // With no new event the pointer still rests on the widget, so this frame must add neither a
  // second enter nor an exit.
  Frame({});
  Frame({InputEvent::Mouse({500, 500}, {450, 450})});
  EXPECT_EQ(seen, (Log{"enter", "exit"}));
}

TEST_F(UiSystemTest, ASceneChangeLiftsHeldPointers) {
  LoggedButton("horn", nullptr, {0, 0}, {100, 100});
  Frame({InputEvent::Pointer(T::PointerDown, 1, {50, 50})});
  system.SceneUnloading();
  // The press ends in a release without a click, so leaving a scene cannot set off a button's
  // action.
  EXPECT_EQ(log, (Log{"horn:press", "horn:release"}));
  EXPECT_FALSE(EventSystem::IsHeld(1));
}

}  // namespace
