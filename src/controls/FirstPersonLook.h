#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/PointerEvents.h"

namespace bl {
class Transform;
}

// Looking around in first person. Dragging a finger or the mouse over the look pad (the
// object this sits on, under the other controls) turns the view with it; the arrow keys,
// WASD and a controller's left stick turn it at a steady rate. The body turns left and right,
// the head tips up and down within limits. Only while the level runs.
class FirstPersonLook : public bl::Behaviour, public bl::ui::IPointerHandler {
 public:
  bl::Transform* body = nullptr;
  bl::Transform* head = nullptr;
  // Degrees per UI unit dragged (a drag over the whole screen width turns about 150 degrees).
  float dragDegrees = 0.08f;
  // Degrees a second at full key or stick.
  float turnSpeed = 75.0f;
  float lowestPitch = -35.0f;  // looking down
  float highestPitch = 70.0f;  // looking up

  void Start() override;
  void Update() override;
  void OnDrag(const bl::ui::PointerEventData& e) override;

  // Turns by the given degrees (right and up positive), within the pitch limits.
  void Turn(float yawDegrees, float pitchDegrees);
  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }

 private:
  static bool Playing();
  void Apply();
  float yaw_ = 0.0f;
  float pitch_ = 0.0f;
};
