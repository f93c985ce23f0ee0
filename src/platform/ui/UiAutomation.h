#pragma once
#include <glm/glm.hpp>
#include <string>

namespace bl {
class GameObject;
}

namespace bl::ui {

// Pointer actions on UI objects for scripts and tests, through the same hit test as a
// finger: an action aims at the centre of the object's rectangle and fails, with the reason
// in *why, when a player could not do it there (the object is hidden, not on a canvas, off
// screen, covered by another widget, not interactable, or nothing there takes a press).
// Events are delivered at once; no frame passes.
class UiAutomation {
 public:
  // Where a press on the object lands (UI units), or false and why not.
  static bool Reachable(GameObject& object, glm::vec2* at, std::string* why);
  // Press and release pointer 0 at the object's centre.
  static bool Tap(GameObject& object, std::string* why = nullptr);
  // Holds pointer P down on the object until Release; fails when P is already held.
  static bool Press(GameObject& object, int pointer, std::string* why = nullptr);
  // Lifts a held pointer at the object's centre (moving there first, as a finger would), or
  // where the pointer is when the object can no longer be reached; fails when P is not held.
  static bool Release(GameObject& object, int pointer, std::string* why = nullptr);
  // Moves a held pointer to a point of the UI space.
  static bool Drag(int pointer, glm::vec2 uiPos, std::string* why = nullptr);
};

}  // namespace bl::ui
