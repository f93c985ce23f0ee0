#pragma once
#include <array>
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace bl::ui {

// A rectangle in UI units. The UI space is the 1920x1080 landscape reference scaled to the
// window's height (a wider screen gets more units across); origin at the bottom-left, y up.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
};

// Layout of a UI object inside its parent's rectangle: anchors, pivot, size and position.
// Rotation and scale come from the object's Transform (local z rotation, local scale), so
// animations that scale a dialog in work on UI objects as on any other; the Transform's local
// x/y position adds to anchoredPosition. A UI object without a RectTransform fills its parent.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // Convenience: fixed size at an anchor point (anchorMin == anchorMax == anchor).
  void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});
  // Stretch over the parent with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The rectangle in the object's own space (pivot at the origin).
  Rect rect() const;
  // Corners in UI space in the order bottom-left, top-left, top-right, bottom-right, after
  // rotation and scale of this object and its parents.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // Maps a UI-space point into this rectangle's own space (inverse of the corners' mapping).
  glm::vec2 ScreenToLocal(glm::vec2 uiPoint) const;
  bool ContainsScreenPoint(glm::vec2 uiPoint) const;
  // The parent rectangle in UI space (the canvas for a top-level UI object).
  Rect ParentRect() const;
  // The pivot's position in UI space.
  glm::vec2 PivotPosition() const;
};

}  // namespace bl::ui
