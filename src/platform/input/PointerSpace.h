#pragma once
#include <glm/glm.hpp>

#include "platform/core/UiScale.h"

namespace bl {

// How window coordinates (pixels from the top-left, y down) map to UI units:
// ui = window * scale + offset.
struct PointerSpace {
  glm::vec2 windowSize{1920.0f, 1080.0f};
  glm::vec2 scale{1.0f, -1.0f};
  glm::vec2 offset{0.0f, 1080.0f};

  // The UI's own space (the canvas's, UiScale), origin at the bottom-left, y up.
  static PointerSpace ForWindow(glm::vec2 size) {
    if (size.x <= 0.0f || size.y <= 0.0f) return {size, {1.0f, -1.0f}, {0.0f, 1080.0f}};
    const float s = UiScale::UnitsPerPixel(size);
    return {size, {s, -s}, {0.0f, size.y * s}};
  }
  glm::vec2 ToUi(glm::vec2 window) const { return window * scale + offset; }
  // A movement, not a position: no offset.
  glm::vec2 DeltaToUi(glm::vec2 window) const { return window * scale; }
};

}  // namespace bl
