#pragma once
#include <glm/glm.hpp>

namespace bl {
class GameObject;
}

namespace bl::ui {

// Routes pointer events to the UI of the loaded scene: hit-testing front to back over the
// active, raycast-target graphics of every canvas (higher sortingOrder first, then later in
// the hierarchy first), with several pointers at once.
class EventSystem {
 public:
  // Positions in UI units. Events are applied at once, in the order given.
  static void PointerDown(int pointerId, glm::vec2 position);
  static void PointerMove(int pointerId, glm::vec2 position);
  static void PointerUp(int pointerId, glm::vec2 position);
  // Lifts every held pointer (focus lost, scene change).
  static void CancelAll();
  // The front-most object hit at a point that has a pointer handler, or nullptr.
  static GameObject* HitTest(glm::vec2 position);
  // The object currently holding pointer id's press, or nullptr.
  static GameObject* Pressed(int pointerId);
  static bool IsHeld(int pointerId);
};

}  // namespace bl::ui
