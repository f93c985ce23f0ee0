/*
 * Turns pointer events on the wheel image into a steering angle. Start finds the image's
 * rectangle, hooks up the events and then measures the centre that every finger angle is taken
 * from. Press sets the reference angle, drags add the change since the last event, and release
 * ends the hold. Update springs a free wheel back, then rotates the image and sends the steering
 * value each frame, held or not.
 */
#include "controls/SteeringWheel1.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

using bl::ui::EventTrigger;
using bl::ui::EventTriggerType;
using bl::ui::PointerEventData;

namespace {

// The engine's "approximately zero": tiny leftovers of the spring-back count as straight.
bool ApproximatelyZero(float v) {
  const float a = std::abs(v);
  return a < std::max(1e-6f * a, 8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void SteeringWheel1::Start() {
  if (!UI_Element) {
    bl::LogErrorOnce("SteeringWheel1 on '" + gameObject().name() + "' has no wheel image");
    return;
  }
  rectT = UI_Element->GetComponent<bl::ui::RectTransform>();
  InitEventsSystem();
  UpdateRect();
}

void SteeringWheel1::InitEventsSystem() {
  bl::GameObject& wheel = UI_Element->gameObject();
  EventTrigger* events = wheel.GetComponent<EventTrigger>();
  if (!events) events = &wheel.AddComponent<EventTrigger>();
  // This weak copy expires with the component, so a late callback stops before it touches this.
  std::weak_ptr<int> alive = alive_;
  // A finger that was on the wheel when it let go (hidden) turns it no more.
  auto bind = [this, alive](void (SteeringWheel1::*fn)(const PointerEventData&), bool heldOnly) {
    return [this, alive, fn, heldOnly](const PointerEventData& e) {
      if (!alive.expired() && (wheelBeingHeld || !heldOnly)) (this->*fn)(e);
    };
  };
  // Press must get through without a hold because it starts one; drag and release need one.
  events->triggers.push_back(
      {EventTriggerType::PointerDown, {bind(&SteeringWheel1::PressEvent, false)}});
  events->triggers.push_back({EventTriggerType::Drag, {bind(&SteeringWheel1::DragEvent, true)}});
  events->triggers.push_back(
      {EventTriggerType::PointerUp, {bind(&SteeringWheel1::ReleaseEvent, true)}});
}

// Needs UI_Element set and rectT looked up first, as Start does.
void SteeringWheel1::UpdateRect() {
  if (!rectT) {
    bl::LogErrorOnce("SteeringWheel1: the wheel image '" + UI_Element->gameObject().name() +
                     "' has no rectangle");
    return;
  }
  // The wheel sits on a screen-overlay canvas: its corners are already screen points.
  const auto corners = rectT->GetWorldCorners();
  const glm::vec2 bottomLeft(corners[0]);
  const glm::vec2 topRight(corners[2]);
  const float x = bottomLeft.x;
  const float y = topRight.y;
  const float width = topRight.x - bottomLeft.x;
  const float height = topRight.y - bottomLeft.y;
  centerPoint = glm::vec2(x + width * 0.5f, y - height * 0.5f);
}

float SteeringWheel1::FingerAngle(glm::vec2 position) const {
  const glm::vec2 d = position - centerPoint;
  const double m = std::sqrt(1.0 * (double(d.x) * d.x + double(d.y) * d.y));
  // A finger exactly on the centre has no direction, and dividing by its zero distance must be
  // avoided.
  if (m < 1e-15) return 0.0f;
  // The clamp keeps rounding from pushing acos out of its domain. Points 50 units right and 50
  // units left of the centre both give 90 degrees, so DragEvent must tell the sides apart.
  return static_cast<float>(std::acos(std::clamp(d.y / m, -1.0, 1.0)) * 57.29578);
}

void SteeringWheel1::PressEvent(const PointerEventData& eventData) {
  wheelBeingHeld = true;
  wheelPrevAngle = FingerAngle(eventData.position);
}

void SteeringWheel1::DragEvent(const PointerEventData& eventData) {
  const glm::vec2 p = eventData.position;
  const float a = FingerAngle(p);
  if (glm::distance(p, centerPoint) > kDeadZone) {
    // The finger angle is unsigned: on the right half a growing angle is clockwise, on the
    // left half a shrinking one is.
    if (p.x > centerPoint.x)
      wheelAngle += a - wheelPrevAngle;
    else
      wheelAngle -= a - wheelPrevAngle;
  }
  // Keeps the value sent to the controller within -1..1.
  wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
  // Stored even inside the dead zone, so the wheel does not jump by the skipped movement when the
  // finger leaves it.
  wheelPrevAngle = a;
}

void SteeringWheel1::ReleaseEvent(const PointerEventData& eventData) {
  // The last movement counts before the hold ends and the spring-back begins.
  DragEvent(eventData);
  wheelBeingHeld = false;
}

void SteeringWheel1::OnDisable() {
  // The hidden image gets no pointer-up of its own.
  wheelBeingHeld = false;
}

void SteeringWheel1::Update() {
  if (!wheelBeingHeld && !ApproximatelyZero(wheelAngle)) {
    const float s = wheelReleasedSpeed * bl::Time::deltaTime();
    // A step larger than the remaining angle would swing past straight: at 200 degrees per second
    // a 0.02 s frame moves 4 degrees, so an angle of 3 goes to 0.
    if (std::abs(s) > std::abs(wheelAngle))
      wheelAngle = 0.0f;
    else if (wheelAngle > 0.0f)
      wheelAngle -= s;
    else
      wheelAngle += s;
  }
  // Negated because a positive z rotation turns counter-clockwise, while a positive wheelAngle is
  // clockwise.
  if (UI_Element) UI_Element->transform().setLocalEulerAngles(glm::vec3(0.0f, 0.0f, -wheelAngle));
  if (InputController) InputController->SendMessage("SetSteerInput", GetClampedValue());
}
