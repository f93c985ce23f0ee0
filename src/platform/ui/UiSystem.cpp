/*
 * Replays the frame's pointer events in the order Input lists them, then adds at most one hover
 * move.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace bl::ui {

void UiSystem::BeginFrame() {
  for (const PointerEvent& e : Input::pointerEvents()) {
    switch (e.type) {
      case PointerEvent::Type::Down:
        EventSystem::PointerDown(e.id, e.position);
        break;
      case PointerEvent::Type::Move:
        EventSystem::PointerMove(e.id, e.position);
        break;
      case PointerEvent::Type::Up:
        EventSystem::PointerUp(e.id, e.position);
        break;
    }
  }
  const glm::vec2 mouse = Input::mousePosition();
  if (mouse != lastMouse_ && !EventSystem::IsHeld(0)) EventSystem::PointerMove(0, mouse);
  // Updated even while pointer 0 is held, so movement during a drag isn't reported again as a
  // hover after release.
  lastMouse_ = mouse;
}

void UiSystem::SceneUnloading() {
  EventSystem::CancelAll();
}

}  // namespace bl::ui
