/*
 * Writes a UI object's layout fields and answers questions about where it ends up. Place and
 * Stretch only set fields. The queries keep no result here: they ask UiLayout to resolve the
 * object at each call and map between its own space and UI space with toUi or its inverse.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

namespace bl::ui {

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 p) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  pivot = p;
}

// The position is worked out from the current pivot, so set pivot before calling.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  // With the anchors on the parent's corners, sizeDelta is the difference from the parent's size:
  // insets of 10 left and 30 right give -40, and with pivot.x at 0.5 a position of 10 - 20 = -10.
  sizeDelta = {-(left + right), -(bottom + top)};
  // The pivot sits where the inset rectangle puts it.
  anchoredPosition = {left - pivot.x * (left + right), bottom - pivot.y * (bottom + top)};
}

Rect RectTransform::rect() const {
  return UiLayout::Resolve(gameObject()).rect;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  glm::vec2 c[4];
  UiLayout::Corners(UiLayout::Resolve(gameObject()), c);
  return {glm::vec3(c[0], 0.0f), glm::vec3(c[1], 0.0f), glm::vec3(c[2], 0.0f),
          glm::vec3(c[3], 0.0f)};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 uiPoint) const {
  glm::mat3 inv;
  // A mapping without an inverse gives infinity, which fails Contains on any finite rectangle
  // instead of passing for a real point.
  if (!UiLayout::Invert(UiLayout::Resolve(gameObject()).toUi, inv))
    return glm::vec2(std::numeric_limits<float>::infinity());
  return UiLayout::Apply(inv, uiPoint);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 uiPoint) const {
  const UiNode n = UiLayout::Resolve(gameObject());
  glm::mat3 inv;
  return UiLayout::Invert(n.toUi, inv) && n.rect.Contains(UiLayout::Apply(inv, uiPoint));
}

Rect RectTransform::ParentRect() const {
  const GameObject* parent = gameObject().parentObject();
  const Canvas* root = Canvas::RootOf(gameObject());
  // The root canvas's object is measured against the screen even when it has a parent.
  const bool isRoot = root && &root->gameObject() == &gameObject();
  const UiNode n = parent && !isRoot ? UiLayout::Resolve(*parent) : UiLayout::Screen();
  glm::vec2 c[4];
  UiLayout::Corners(n, c);
  // A rotated parent is reported as the upright box around its corners: 100x100 turned by 45
  // degrees gives about 141x141.
  glm::vec2 lo = c[0], hi = c[0];
  for (const glm::vec2& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::PivotPosition() const {
  return UiLayout::Apply(UiLayout::Resolve(gameObject()).toUi, {0.0f, 0.0f});
}

}  // namespace bl::ui
