#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/input/Input.h"

using namespace bl;
using T = InputEvent::Type;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  // One frame: its start, then the events that arrived during it.
  static void Frame(std::initializer_list<InputEvent> events = {}, float dt = 0.1f) {
    Input::BeginFrame(dt);
    for (const InputEvent& e : events) Input::Handle(e);
  }
};

TEST_F(InputTest, KeyEdgesLastOneFrameAndHeldStateFollowsTheKey) {
  struct Step {
    std::initializer_list<InputEvent> events;
    bool held, down, up;
  };
  const Step steps[] = {
      {{InputEvent::KeyDown(Key::C)}, true, true, false},
      {{}, true, false, false},
      {{InputEvent::KeyDown(Key::C)}, true, false, false},  // already down: no new edge
      {{InputEvent::KeyUp(Key::C)}, false, false, true},
      {{}, false, false, false},
      {{InputEvent::KeyUp(Key::C)}, false, false, false},  // already up
      // Pressed and let go within one frame: both edges are seen, nothing stays held.
      {{InputEvent::KeyDown(Key::C), InputEvent::KeyUp(Key::C)}, false, true, true},
      {{}, false, false, false},
  };
  int frame = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("frame " + std::to_string(frame++));
    Frame(s.events);
    EXPECT_EQ(Input::GetKey(Key::C), s.held);
    EXPECT_EQ(Input::GetKeyDown(Key::C), s.down);
    EXPECT_EQ(Input::GetKeyUp(Key::C), s.up);
    EXPECT_FALSE(Input::GetKey(Key::Return));  // keys are independent
  }
  EXPECT_FALSE(Input::GetKey(Key::None));
  EXPECT_FALSE(Input::GetKeyDown(static_cast<Key>(9999)));
}

TEST_F(InputTest, KeyboardAxesEaseTowardTheKeysAndSnapWhenReversing) {
  // Frames of 0.1 s: 3 units a second toward the target, 3 back to rest.
  struct Step {
    std::initializer_list<InputEvent> events;
    float horizontal;
  };
  const Step steps[] = {
      {{InputEvent::KeyDown(Key::Right)}, 0.3f},  // moves in the frame the key goes down
      {{}, 0.6f},
      {{}, 0.9f},
      {{}, 1.0f},
      {{InputEvent::KeyUp(Key::Right)}, 0.7f},
      {{}, 0.4f},
      {{InputEvent::KeyDown(Key::A)}, -0.3f},  // reversing starts from 0, not from 0.4
      {{InputEvent::KeyDown(Key::D)}, 0.0f},   // both ways at once: back toward rest
      {{InputEvent::KeyUp(Key::A)}, 0.3f},
      {{InputEvent::KeyUp(Key::D)}, 0.0f},
      {{}, 0.0f},
  };
  int frame = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("frame " + std::to_string(frame++));
    Frame(s.events);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), s.horizontal, 1e-5);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), s.horizontal, 1e-5);  // reading twice changes nothing
  }
}

TEST_F(InputTest, EachKeyboardAxisHasItsKeysAndRawValues) {
  struct Case {
    const char* axis;
    Key negative, positive;
    float firstFrame;  // eased value after one frame of 0.1 s
  };
  for (const Case c :
       {Case{"Horizontal", Key::Left, Key::Right, 0.3f}, Case{"Vertical", Key::S, Key::W, 0.3f},
        Case{"Vertical", Key::Down, Key::Up, 0.3f}, Case{"Jump", Key::None, Key::Space, 1.0f}}) {
    SCOPED_TRACE(std::string(c.axis) + " " + std::string(KeyName(c.positive)));
    Input::Reset();
    Frame({InputEvent::KeyDown(c.positive)});
    EXPECT_NEAR(Input::GetAxis(c.axis), c.firstFrame, 1e-5);
    EXPECT_EQ(Input::GetAxisRaw(c.axis), 1.0f);
    Frame({InputEvent::KeyUp(c.positive), InputEvent::KeyDown(c.negative)});
    EXPECT_EQ(Input::GetAxisRaw(c.axis), c.negative == Key::None ? 0.0f : -1.0f);
  }
}

TEST_F(InputTest, FramesNobodyReadStillMoveTheAxis) {
  Frame({InputEvent::KeyDown(Key::Right)});
  Frame();
  Frame();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.9f, 1e-5);
}

TEST_F(InputTest, ControllerStickTriggersAndButtonFeedTheSameAxes) {
  Frame({InputEvent::Stick(7, InputEvent::Axis::LeftX, 0.1f)});
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);  // inside the dead zone
  Frame({InputEvent::Stick(7, InputEvent::Axis::LeftX, -1.0f)});
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);  // the stick's edge still reaches 1
  Frame({InputEvent::Stick(7, InputEvent::Axis::LeftX, 0.595f)});
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-3);

  Frame({InputEvent::Stick(7, InputEvent::Axis::RightTrigger, 1.0f)});
  EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
  Frame({InputEvent::Stick(7, InputEvent::Axis::LeftTrigger, 1.0f)});
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);  // both pedals: they cancel
  Frame({InputEvent::Stick(7, InputEvent::Axis::RightTrigger, 0.0f),
         InputEvent::Stick(7, InputEvent::Axis::LeftY, 0.3f)});
  EXPECT_EQ(Input::GetAxis("Vertical"), -1.0f);  // the larger of stick and triggers

  Frame({InputEvent::Pad(7, InputEvent::Button::A, true)});
  EXPECT_EQ(Input::GetAxis("Jump"), 1.0f);

  // The keyboard and the controller together: the larger value counts.
  Frame({InputEvent::KeyDown(Key::Right)});
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-3);
  Frame({}, 0.5f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);

  // Unplugged: nothing of it stays behind.
  Frame({InputEvent::KeyUp(Key::Right), {.type = T::ControllerRemoved, .id = 7}}, 1.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
}

TEST_F(InputTest, PointerEventsAreQueuedPerFrameWithTheirIds) {
  Frame({InputEvent::Pointer(T::PointerDown, 0, {100, 200}),
         InputEvent::Pointer(T::PointerDown, 1, {500, 500}),
         InputEvent::Pointer(T::PointerMove, 1, {520, 490}),
         InputEvent::Pointer(T::PointerMove, 2, {1, 1}),  // not down: ignored
         InputEvent::Pointer(T::PointerUp, 0, {110, 200})});
  const auto& events = Input::pointerEvents();
  ASSERT_EQ(events.size(), 5u);
  using P = PointerEvent::Type;
  const struct {
    P type;
    int id;
    glm::vec2 position, delta;
  } expected[] = {{P::Down, 0, {100, 200}, {0, 0}},
                  {P::Down, 1, {500, 500}, {0, 0}},
                  {P::Move, 1, {520, 490}, {20, -10}},
                  {P::Move, 0, {110, 200}, {10, 0}},  // a release elsewhere moves there first
                  {P::Up, 0, {110, 200}, {0, 0}}};
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].type, expected[i].type);
    EXPECT_EQ(events[i].id, expected[i].id);
    EXPECT_EQ(events[i].position, expected[i].position);
    EXPECT_EQ(events[i].delta, expected[i].delta);
  }
  EXPECT_FALSE(Input::IsPointerDown(0));
  EXPECT_TRUE(Input::IsPointerDown(1));
  EXPECT_EQ(Input::pointerPosition(1), glm::vec2(520, 490));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(110, 200));

  Frame();
  EXPECT_TRUE(Input::pointerEvents().empty());
  EXPECT_TRUE(Input::IsPointerDown(1));  // a held finger stays held across frames
}

TEST_F(InputTest, PointerMovementDrivesTheMouseAxesForOneFrame) {
  // The mouse moves freely; the first finger drags.
  Frame({InputEvent::Mouse({300, 300}, {10, -5}), InputEvent::Wheel(2)});
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.0f, 1e-5);
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), -0.5f, 1e-5);
  EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.2f, 1e-5);
  EXPECT_TRUE(Input::pointerEvents().empty());  // no button held: no pointer event

  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);

  Frame({InputEvent::Pointer(T::PointerDown, 1, {100, 100}),
         InputEvent::Pointer(T::PointerMove, 1, {130, 120}),
         InputEvent::Pointer(T::PointerDown, 2, {900, 100}),
         InputEvent::Pointer(T::PointerMove, 2, {990, 100})});
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-5);
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), 2.0f, 1e-5);

  // A mouse drag with the button held is pointer 0's move as well.
  Frame(
      {InputEvent::Pointer(T::PointerDown, 0, {300, 300}), InputEvent::Mouse({320, 300}, {20, 0})});
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 2.0f, 1e-5);
  ASSERT_EQ(Input::pointerEvents().size(), 2u);
  EXPECT_EQ(Input::pointerEvents()[1].type, PointerEvent::Type::Move);
  EXPECT_EQ(Input::pointerEvents()[1].position, glm::vec2(320, 300));
}

TEST_F(InputTest, AnAxisHeldByAScriptWinsUntilChangedOrCleared) {
  ASSERT_TRUE(Input::SetAxisOverride("Horizontal", 0.5f));
  for (int i = 0; i < 3; ++i) {
    Frame({InputEvent::KeyDown(Key::Left)});
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.5f);
  }
  ASSERT_TRUE(Input::SetAxisOverride("Horizontal", -1.0f));
  Frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  ASSERT_TRUE(Input::SetAxisOverride("Mouse X", 2.0f));
  Frame();
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 2.0f);  // held, unlike real movement

  // Underneath, the held Left key went on easing all along.
  Input::ClearAxisOverride("Horizontal");
  Frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  Frame({InputEvent::KeyUp(Key::Left)});
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.7f, 1e-5);

  EXPECT_FALSE(Input::SetAxisOverride("Sideways", 1.0f));
  EXPECT_FALSE(Input::SetAxisOverride("Vertical", std::nanf("")));
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputTest, AnUnknownAxisIsReportedOnceAndReadsZero) {
  ::testing::internal::CaptureStderr();
  Frame({InputEvent::KeyDown(Key::Right)});
  const float a = Input::GetAxis("horizontal");  // names are exact
  const float b = Input::GetAxis("horizontal");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_NE(err.find("unknown axis 'horizontal'"), std::string::npos) << err;
  EXPECT_EQ(err.find("unknown axis", err.find("unknown axis") + 1), std::string::npos) << err;
}

TEST_F(InputTest, AccelerationComesFromTheSensorAScriptOrTheDesktopKeys) {
  // Desktop with no sensor: level until Q or E tilts it, 120 degrees a second up to 90.
  Frame();
  EXPECT_EQ(Input::acceleration(), glm::vec3(0, 0, -1));
  Frame({InputEvent::KeyDown(Key::E)}, 0.25f);
  EXPECT_NEAR(Input::acceleration().x, 0.5f, 1e-5);  // 30 degrees
  EXPECT_NEAR(glm::length(Input::acceleration()), 1.0f, 1e-5);
  Frame({}, 1.0f);
  EXPECT_NEAR(Input::acceleration().x, 1.0f, 1e-5);
  Frame({InputEvent::KeyUp(Key::E), InputEvent::KeyDown(Key::Q)}, 1.0f);
  EXPECT_NEAR(Input::acceleration().x, -0.5f, 1e-5);

  // A script's tilt holds until cleared.
  Input::SetTiltOverride(0.6f);
  Frame({}, 1.0f);
  EXPECT_NEAR(Input::acceleration().x, 0.6f, 1e-6);
  EXPECT_NEAR(Input::acceleration().z, -0.8f, 1e-6);
  Input::SetTiltOverride(3.0f);
  EXPECT_EQ(Input::acceleration(), glm::vec3(1, 0, 0));
  Input::ClearTiltOverride();

  // A real sensor replaces the stand-in.
  Frame({InputEvent::Accel({0.2f, -0.9f, -0.1f})});
  EXPECT_EQ(Input::acceleration(), glm::vec3(0.2f, -0.9f, -0.1f));
  Input::SetTiltOverride(-0.25f);
  EXPECT_NEAR(Input::acceleration().x, -0.25f, 1e-6);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverythingHeld) {
  Frame({InputEvent::KeyDown(Key::W), InputEvent::Pointer(T::PointerDown, 3, {10, 10})});
  Frame({{.type = T::FocusLost}});
  EXPECT_FALSE(Input::GetKey(Key::W));
  EXPECT_TRUE(Input::GetKeyUp(Key::W));
  ASSERT_EQ(Input::pointerEvents().size(), 1u);
  EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Up);
  EXPECT_EQ(Input::pointerEvents()[0].id, 3);
  EXPECT_FALSE(Input::IsPointerDown(3));
}

}  // namespace
