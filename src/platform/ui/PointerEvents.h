#pragma once
#include <glm/glm.hpp>

namespace bl {
class GameObject;
}

namespace bl::ui {

// One pointer's event as handlers see it. Positions are in UI units (see RectTransform.h).
struct PointerEventData {
  int pointerId = 0;  // 0 the mouse, 1..n touch fingers
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  GameObject* pointerPress = nullptr;  // the object that took the press
};

// Implemented by components that react to pointers over their object's UI rectangle.
// The press goes to the front-most hit object with a handler (searching up the hierarchy);
// drag and release go to that same object, wherever the pointer is then. Only handlers that
// are active and enabled at the moment of an event receive it.
class IPointerHandler {
 public:
  // Tells the event system to drop any pointer still aimed at this handler.
  virtual ~IPointerHandler();
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  // Press and release on the same object, released over it.
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
};

}  // namespace bl::ui
