#pragma once
#include <algorithm>
#include <glm/glm.hpp>

namespace bl {

// How window coordinates (pixels from the top-left, y down) map to UI units:
// ui = window * scale + offset.
struct PointerSpace {
  glm::vec2 windowSize{1920.0f, 1080.0f};
  glm::vec2 scale{1.0f, -1.0f};
  glm::vec2 offset{0.0f, 1080.0f};

  // The UI's own space: the 1920x1080 landscape reference fitted into the window (scaled to
  // its height, or to its width when it is narrower than 16:9), origin at the bottom-left,
  // y up.
  static PointerSpace ForWindow(glm::vec2 size) {
    if (size.x <= 0.0f || size.y <= 0.0f) return {size, {1.0f, -1.0f}, {0.0f, 1080.0f}};
    const float s = std::max(1080.0f / size.y, 1920.0f / size.x);
    return {size, {s, -s}, {0.0f, size.y * s}};
  }
  glm::vec2 ToUi(glm::vec2 window) const { return window * scale + offset; }
  // A movement, not a position: no offset.
  glm::vec2 DeltaToUi(glm::vec2 window) const { return window * scale; }
};

}  // namespace bl
