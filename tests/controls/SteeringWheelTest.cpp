#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/SceneFixture.h"
#include "controls/SteeringWheel1.h"
#include "platform/core/Behaviour.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

using bl::GameObject;
using bl::ui::PointerEventData;

namespace {

// Frames of 1/64 s add up to exactly one second.
constexpr float kDt = 1.0f / 64.0f;
const glm::vec2 kCentre(400.0f, 300.0f);
constexpr float kRadius = 150.0f;

// Where the steering message lands: the bus's vehicle input.
class SteerReceiver : public bl::Behaviour {
 public:
  std::vector<float> values;
  void Awake() override { OnMessage("SetSteerInput", &SteerReceiver::SetSteerInput); }
  void SetSteerInput(float v) { values.push_back(v); }
};

// A point on the circle round the wheel's centre, `degrees` clockwise from straight up.
glm::vec2 OnCircle(float degrees, float radius = kRadius) {
  const float r = glm::radians(degrees);
  return kCentre + radius * glm::vec2(std::sin(r), std::cos(r));
}

PointerEventData At(glm::vec2 p) {
  PointerEventData e;
  e.position = p;
  return e;
}

class SteeringWheelTest : public bl::test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    bl::Time::timeScale = 1.0f;
    bl::ui::Canvas::SetScreenSize(1920, 1080);
  }
  void TearDown() override {
    bl::ui::EventSystem::CancelAll();
    bl::Time::timeScale = 1.0f;
    SceneFixture::TearDown();
  }

  void Build(bool withReceiver = true) {
    Load("Wheel", [&](bl::Scene&) {
      GameObject* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<bl::ui::Canvas>();
      canvas->AddComponent<bl::ui::RectTransform>().Stretch();
      GameObject* steering = GameObject::Create("Steering", canvas);
      steering->AddComponent<bl::ui::RectTransform>().Place({0.0f, 0.0f}, kCentre,
                                                            {400.0f, 400.0f});
      image = &steering->AddComponent<bl::ui::Image>();
      wheel = &steering->AddComponent<SteeringWheel1>();
      wheel->UI_Element = image;
      if (withReceiver) {
        GameObject* bus = GameObject::Create("Bus");
        receiver = &bus->AddComponent<SteerReceiver>();
        wheel->InputController = bus;
      }
    });
    Frames(1, kDt);
  }

  // Presses at the first point and drags through the rest.
  void Gesture(const std::vector<glm::vec2>& points) {
    wheel->PressEvent(At(points.front()));
    for (size_t i = 1; i < points.size(); ++i) wheel->DragEvent(At(points[i]));
  }
  // Round the circle from `from` to `to` degrees in steps that never land on the vertical.
  static std::vector<glm::vec2> Arc(float from, float to, float step = 30.0f) {
    std::vector<glm::vec2> pts;
    const float dir = to >= from ? 1.0f : -1.0f;
    for (float a = from; dir * (to - a) >= -1e-3f; a += dir * step) pts.push_back(OnCircle(a));
    return pts;
  }

  bl::ui::Image* image = nullptr;
  SteeringWheel1* wheel = nullptr;
  SteerReceiver* receiver = nullptr;
};

TEST_F(SteeringWheelTest, CentreIsTheMiddleOfTheWheelImage) {
  Build();
  EXPECT_NEAR(wheel->centerPoint.x, kCentre.x, 1e-3f);
  EXPECT_NEAR(wheel->centerPoint.y, kCentre.y, 1e-3f);
  EXPECT_EQ(wheel->rectT, image->GetComponent<bl::ui::RectTransform>());
}

TEST_F(SteeringWheelTest, DragsAroundTheCentre) {
  struct Case {
    const char* what;
    std::vector<glm::vec2> points;
    float angle;
  };
  const std::vector<Case> cases = {
      {"top to right, clockwise", {OnCircle(0), OnCircle(90)}, 90.0f},
      {"top to left, counter-clockwise", {OnCircle(0), OnCircle(-90)}, -90.0f},
      {"left to top, clockwise on the left half", {OnCircle(270), OnCircle(330)}, 60.0f},
      {"right half, back and forth", {OnCircle(30), OnCircle(120), OnCircle(60)}, 30.0f},
      // The side comes from x: a finger straight below the centre counts as the left half.
      {"right to straight below", {OnCircle(90), kCentre - glm::vec2(0.0f, kRadius)}, -90.0f},
      // Distance to the centre does not matter outside the dead zone.
      {"top to far right", {OnCircle(0), OnCircle(90, 900.0f)}, 90.0f},
  };
  for (const Case& c : cases) {
    Build();
    Gesture(c.points);
    EXPECT_NEAR(wheel->wheelAngle, c.angle, 1e-3f) << c.what;
  }
}

TEST_F(SteeringWheelTest, QuarterTurnSendsAboutHalfSteering) {
  Build();
  Gesture({OnCircle(0), OnCircle(90)});
  Frames(1, kDt);
  ASSERT_FALSE(receiver->values.empty());
  EXPECT_NEAR(receiver->values.back(), 0.45f, 1e-4f);
  EXPECT_NEAR(wheel->GetClampedValue(), 0.45f, 1e-4f);
  EXPECT_NEAR(wheel->GetAngle(), 90.0f, 1e-3f);
  // The image turns clockwise on screen: a negative z rotation.
  EXPECT_NEAR(image->transform().localEulerAngles().z, 270.0f, 1e-2f);
}

TEST_F(SteeringWheelTest, ClampsWithoutWindUp) {
  Build();
  // Twice round clockwise would be far past the limit.
  Gesture(Arc(15.0f, 705.0f));
  EXPECT_FLOAT_EQ(wheel->wheelAngle, wheel->maximumSteeringAngle);
  Frames(1, kDt);
  EXPECT_FLOAT_EQ(receiver->values.back(), 1.0f);
  // Coming back counter-clockwise turns the wheel back at once.
  wheel->DragEvent(At(OnCircle(675.0f)));
  EXPECT_NEAR(wheel->wheelAngle, 170.0f, 1e-3f);
  // And the same on the left limit.
  Build();
  Gesture(Arc(-15.0f, -705.0f));
  EXPECT_FLOAT_EQ(wheel->wheelAngle, -wheel->maximumSteeringAngle);
  wheel->DragEvent(At(OnCircle(-675.0f)));
  EXPECT_NEAR(wheel->wheelAngle, -170.0f, 1e-3f);
}

TEST_F(SteeringWheelTest, DeadZoneAroundTheCentre) {
  Build();
  wheel->PressEvent(At(OnCircle(0)));
  wheel->DragEvent(At(kCentre + glm::vec2(5.0f, -5.0f)));  // 7 units out, finger angle 135
  EXPECT_FLOAT_EQ(wheel->wheelAngle, 0.0f);
  EXPECT_NEAR(wheel->wheelPrevAngle, 135.0f, 1e-3f);
  wheel->DragEvent(At(kCentre + glm::vec2(20.0f, 0.0f)));  // exactly on the edge: still inside
  EXPECT_FLOAT_EQ(wheel->wheelAngle, 0.0f);
  wheel->DragEvent(At(kCentre + glm::vec2(-5.0f, -5.0f)));  // back inside, angle 135 again
  // The next drag outside measures from the angle seen inside: 90 - 135.
  wheel->DragEvent(At(OnCircle(90)));
  EXPECT_NEAR(wheel->wheelAngle, -45.0f, 1e-3f);
  // A finger right on the centre reads angle 0 and changes nothing.
  wheel->DragEvent(At(kCentre));
  EXPECT_NEAR(wheel->wheelAngle, -45.0f, 1e-3f);
  EXPECT_FLOAT_EQ(wheel->wheelPrevAngle, 0.0f);
}

TEST_F(SteeringWheelTest, ReleaseIsALastDrag) {
  Build();
  Gesture({OnCircle(0), OnCircle(45)});
  EXPECT_TRUE(wheel->wheelBeingHeld);
  wheel->ReleaseEvent(At(OnCircle(90)));
  EXPECT_FALSE(wheel->wheelBeingHeld);
  EXPECT_NEAR(wheel->wheelAngle, 90.0f, 1e-3f);
}

TEST_F(SteeringWheelTest, SpringsBackToExactlyZeroInOneSecond) {
  for (float sign : {1.0f, -1.0f}) {
    Build();
    Gesture(Arc(sign * 15.0f, sign * 375.0f));
    wheel->ReleaseEvent(At(OnCircle(sign * 375.0f)));
    ASSERT_FLOAT_EQ(wheel->wheelAngle, sign * 200.0f);
    Frames(63, kDt);
    EXPECT_GT(sign * wheel->wheelAngle, 0.0f);
    EXPECT_LT(sign * wheel->wheelAngle, 200.0f * kDt + 1e-3f);
    Frames(1, kDt);
    EXPECT_EQ(wheel->wheelAngle, 0.0f);
    Frames(5, kDt);
    EXPECT_EQ(wheel->wheelAngle, 0.0f);
    EXPECT_EQ(receiver->values.back(), 0.0f);
  }
}

TEST_F(SteeringWheelTest, StoppedClockHoldsTheReleasedWheel) {
  Build();
  wheel->wheelAngle = 120.0f;
  bl::Time::timeScale = 0.0f;
  Frames(100, kDt);
  EXPECT_FLOAT_EQ(wheel->wheelAngle, 120.0f);
  bl::Time::timeScale = 0.5f;
  Frames(64, kDt);
  EXPECT_NEAR(wheel->wheelAngle, 20.0f, 1e-3f);
}

TEST_F(SteeringWheelTest, PressFreezesTheSpringBack) {
  Build();
  wheel->wheelAngle = 200.0f;
  Frames(16, kDt);
  const float caught = wheel->wheelAngle;
  EXPECT_NEAR(caught, 150.0f, 1e-3f);
  wheel->PressEvent(At(OnCircle(30)));
  Frames(30, kDt);
  EXPECT_FLOAT_EQ(wheel->wheelAngle, caught);
  // And the drag carries on from there.
  wheel->DragEvent(At(OnCircle(60)));
  EXPECT_NEAR(wheel->wheelAngle, caught + 30.0f, 1e-3f);
}

TEST_F(SteeringWheelTest, SendsEveryFrameOnlyWithAReceiver) {
  Build();
  Frames(10, kDt);
  EXPECT_EQ(receiver->values.size(), 11u);  // the start frame too
  for (float v : receiver->values) EXPECT_EQ(v, 0.0f);

  Build(false);
  Gesture({OnCircle(0), OnCircle(90)});
  Frames(3, kDt);
  EXPECT_NEAR(image->transform().localEulerAngles().z, 270.0f, 1e-2f);
}

TEST_F(SteeringWheelTest, RealPointerTurnsTheWheel) {
  Build();
  bl::ui::EventSystem::PointerDown(1, OnCircle(0));
  EXPECT_TRUE(wheel->wheelBeingHeld);
  bl::ui::EventSystem::PointerMove(1, OnCircle(45));
  bl::ui::EventSystem::PointerMove(1, OnCircle(90));
  // Dragged off the wheel image: the wheel keeps the finger.
  bl::ui::EventSystem::PointerMove(1, OnCircle(135, 600.0f));
  EXPECT_NEAR(wheel->wheelAngle, 135.0f, 1e-3f);
  bl::ui::EventSystem::PointerUp(1, OnCircle(150, 600.0f));
  EXPECT_FALSE(wheel->wheelBeingHeld);
  EXPECT_NEAR(wheel->wheelAngle, 150.0f, 1e-3f);
  // A touch elsewhere on the screen does nothing to it.
  bl::ui::EventSystem::PointerDown(2, glm::vec2(1500.0f, 900.0f));
  EXPECT_FALSE(wheel->wheelBeingHeld);
  bl::ui::EventSystem::PointerUp(2, glm::vec2(1500.0f, 900.0f));
}

TEST_F(SteeringWheelTest, HandlersJoinAnExistingDispatcher) {
  int earlier = 0;
  Load("WheelWithTrigger", [&](bl::Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<bl::ui::Canvas>();
    canvas->AddComponent<bl::ui::RectTransform>().Stretch();
    GameObject* steering = GameObject::Create("Steering", canvas);
    steering->AddComponent<bl::ui::RectTransform>().Place({0.0f, 0.0f}, kCentre, {400.0f, 400.0f});
    image = &steering->AddComponent<bl::ui::Image>();
    steering->AddComponent<bl::ui::EventTrigger>().Add(bl::ui::EventTriggerType::PointerDown,
                                                       [&](const PointerEventData&) { ++earlier; });
    wheel = &steering->AddComponent<SteeringWheel1>();
    wheel->UI_Element = image;
  });
  Frames(1, kDt);
  auto* trigger = image->GetComponent<bl::ui::EventTrigger>();
  ASSERT_EQ(trigger->triggers.size(), 4u);
  EXPECT_EQ(trigger->triggers[1].eventID, bl::ui::EventTriggerType::PointerDown);
  EXPECT_EQ(trigger->triggers[2].eventID, bl::ui::EventTriggerType::Drag);
  EXPECT_EQ(trigger->triggers[3].eventID, bl::ui::EventTriggerType::PointerUp);
  bl::ui::EventSystem::PointerDown(1, OnCircle(0));
  EXPECT_EQ(earlier, 1);
  EXPECT_TRUE(wheel->wheelBeingHeld);
  bl::ui::EventSystem::PointerUp(1, OnCircle(0));
}

}  // namespace
