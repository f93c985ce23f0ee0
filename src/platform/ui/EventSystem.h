#pragma once
#include <glm/glm.hpp>

namespace bl {
class GameObject;
}

namespace bl::ui {

class IPointerHandler;

// Routes pointer events to the UI of the loaded scene: hit-testing front to back over the
// active, raycast-target graphics of every canvas (higher sortingOrder first, then later in
// the hierarchy first), with several pointers at once.
//
// A press goes to the front-most graphic under the pointer, or rather to the nearest object
// from it upwards that has an active pointer handler; a graphic with no handler above it
// swallows the press (a dialog's backdrop shields what lies behind). Drag and release go to
// the pressed object wherever the pointer is; a click follows the release when the pointer
// is still over the pressed object. Every pointer is independent: one finger can hold a pedal
// while another turns the wheel.
//
// Where the display's density is known (UiScale::displayDpi), a press that lands on no graphic
// at all goes to the nearest handler whose rectangle, grown to a fingertip's width, holds it.
class EventSystem {
 public:
  // Positions in UI units. Events are applied at once, in the order given.
  static void PointerDown(int pointerId, glm::vec2 position);
  static void PointerMove(int pointerId, glm::vec2 position);
  static void PointerUp(int pointerId, glm::vec2 position);
  // Lifts every held pointer without clicks (focus lost, scene change).
  static void CancelAll();
  // The front-most object hit at a point that has a pointer handler (or the one within a
  // fingertip's reach), or nullptr.
  static GameObject* HitTest(glm::vec2 position);
  // The front-most raycast-target graphic's object at a point, handler or not.
  static GameObject* HitGraphic(glm::vec2 position);
  // The object currently holding pointer id's press, or nullptr.
  static GameObject* Pressed(int pointerId);
  static bool IsHeld(int pointerId);
  // Where the pointer last was (UI units); false for a pointer not down and not hovering.
  static bool Position(int pointerId, glm::vec2* out);

  // Called when a handler goes away, so no pointer keeps aiming at it.
  static void ForgetHandler(const IPointerHandler* handler);
};

}  // namespace bl::ui
