#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
namespace ui {
class Graphic;
class RectTransform;
struct PointerEventData;
}  // namespace ui
}  // namespace bl

// A round wheel image the player turns with one finger. The wheel follows the finger around
// its centre up to maximumSteeringAngle either way, springs back once let go, and every frame
// sends its position (-1 full left .. +1 full right) to InputController as "SetSteerInput".
class SteeringWheel1 : public bl::Behaviour {
 public:
  bl::ui::Graphic* UI_Element = nullptr;
  bl::ui::RectTransform* rectT = nullptr;
  // Wheel centre in UI units, taken once at start.
  glm::vec2 centerPoint{0.0f};
  float maximumSteeringAngle = 200.0f;
  float wheelReleasedSpeed = 200.0f;  // degrees per second of game time
  float wheelAngle = 0.0f;            // positive is clockwise on screen
  float wheelPrevAngle = 0.0f;        // finger angle at the last press or drag, 0..180
  bool wheelBeingHeld = false;
  bl::GameObject* InputController = nullptr;

  void Start() override;
  void Update() override;
  // A wheel hidden under a finger lets go, so it springs back once it shows again.
  void OnDisable() override;

  void InitEventsSystem();
  void UpdateRect();
  void PressEvent(const bl::ui::PointerEventData& eventData);
  void DragEvent(const bl::ui::PointerEventData& eventData);
  void ReleaseEvent(const bl::ui::PointerEventData& eventData);

  float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }
  float GetAngle() const { return wheelAngle; }

  // Fingers this close to the centre (UI units) do not turn the wheel.
  static constexpr float kDeadZone = 20.0f;

 private:
  // Unsigned angle between screen-up and the finger, seen from the centre: 0 above, 180 below.
  float FingerAngle(glm::vec2 position) const;

  // The pointer callbacks live on the image's dispatcher, which may outlive this component.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
