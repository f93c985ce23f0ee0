/*
 * Checks the insets and the parent's size at Awake and in each LateUpdate, and lays the object out
 * again when either has changed.
 */
#include "platform/ui/SafeArea.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace bl::ui {

void SafeArea::Awake() {
  Apply();
}

void SafeArea::LateUpdate() {
  Apply();
}

void SafeArea::Apply() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) rt = &gameObject().AddComponent<RectTransform>();
  const glm::vec4 inset = Canvas::safeArea();  // left, top, right, bottom
  const Rect parent = rt->ParentRect();
  const glm::vec2 size{parent.width, parent.height};
  if (inset == inset_ && size == parent_) return;
  inset_ = inset;
  parent_ = size;
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const glm::vec2 safe{std::max(1.0f, size.x - inset.x - inset.z),
                       std::max(1.0f, size.y - inset.y - inset.w)};
  // A 2000x1000 parent with 100 taken on the left has a safe area of 1900x1000, so scale is 0.95
  // and sizeDelta about 2000x1053, which covers 1900x1000 once scaled.
  const float scale = std::min({1.0f, safe.x / size.x, safe.y / size.y});
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = safe / scale;
  // The centre moves by half the difference of opposite insets: 100 on the left alone moves it 50
  // to the right.
  rt->anchoredPosition = {(inset.x - inset.z) * 0.5f, (inset.w - inset.y) * 0.5f};
  gameObject().transform().setLocalScale({scale, scale, 1.0f});
}

}  // namespace bl::ui
