/*
 * Works out where UI objects sit by folding nodes from the root canvas downwards. Screen gives the
 * starting node, Child gathers one object's parts, and Place joins them to the parent's node.
 * Resolve repeats that for a single object, so it must agree with a caller that walks the tree
 * itself. ToLocal goes the other way, from a UI point back into a node's space.
 */
#include "platform/ui/UiLayout.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentKinds.h"

namespace bl::ui {

UiNode UiLayout::Screen() {
  const glm::vec2 s = Canvas::size();
  return {glm::mat3(1.0f), Rect{0.0f, 0.0f, s.x, s.y}};
}

UiNode UiLayout::Child(const GameObject& object, const UiNode& parent) {
  return Place(ComponentKinds::RectOf(object), object.transform(), parent);
}

UiNode UiLayout::Place(const RectTransform* rt, const Transform& t, const UiNode& parent) {
  // Without a RectTransform the object fills its parent.
  glm::vec2 anchorMin(0.0f), anchorMax(1.0f), pivot(0.5f), position(0.0f), sizeDelta(0.0f);
  if (rt) {
    anchorMin = rt->anchorMin;
    anchorMax = rt->anchorMax;
    pivot = rt->pivot;
    position = rt->anchoredPosition;
    sizeDelta = rt->sizeDelta;
  }
  const Rect& p = parent.rect;
  const glm::vec2 psize(p.width, p.height);
  const glm::vec2 aMin = p.min() + anchorMin * psize;
  const glm::vec2 aMax = p.min() + anchorMax * psize;
  const glm::vec2 size = (aMax - aMin) + sizeDelta;
  // The pivot is measured within the anchor span, not the final size. In a parent 1000 wide
  // starting at 0, both anchors at 0.5 and a sizeDelta of 200 give a size of 200 and a pivot at
  // 500.
  const glm::vec2 pivotPos = aMin + (aMax - aMin) * pivot + position + glm::vec2(t.localPosition());

  // The Transform's rotation and scale seen straight on: a turn about z spins the rectangle,
  // a turn about x or y foreshortens it.
  const glm::quat q = t.localRotation();
  const glm::vec3 s = t.localScale();
  glm::vec2 x(s.x, 0.0f), y(0.0f, s.y);
  if (q.w != 1.0f) {  // most widgets neither turn nor lean
    const glm::mat3 r = glm::mat3_cast(q);
    x = glm::vec2(r[0]) * s.x;
    y = glm::vec2(r[1]) * s.y;
  }
  // parent * local, both affine.
  const glm::vec2 a0(parent.toUi[0]), a1(parent.toUi[1]), a2(parent.toUi[2]);
  UiNode n;
  n.toUi[0] = glm::vec3(a0 * x.x + a1 * x.y, 0.0f);
  n.toUi[1] = glm::vec3(a0 * y.x + a1 * y.y, 0.0f);
  n.toUi[2] = glm::vec3(a0 * pivotPos.x + a1 * pivotPos.y + a2, 1.0f);
  // The origin is the pivot, so rotation and scale in toUi turn about it: width 200 with pivot 0.5
  // runs from -100 to 100.
  n.rect = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  return n;
}

UiNode UiLayout::Resolve(const GameObject& object) {
  const Canvas* root = Canvas::RootOf(object);
  const GameObject* top = root ? &root->gameObject() : nullptr;
  // Kept between calls to reuse its memory, so two threads must not resolve at once.
  static std::vector<const GameObject*> chain;
  chain.clear();
  // Stops below the root canvas, whose own Transform is left out because its node is the screen.
  for (const GameObject* o = &object; o && o != top; o = o->parentObject()) chain.push_back(o);
  UiNode n = Screen();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) n = Child(**it, n);
  return n;
}

bool UiLayout::Invert(const glm::mat3& m, glm::mat3& out) {
  const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
  // Written as a negated test so that a NaN determinant is refused too.
  if (!(std::abs(det) > 1e-9f)) return false;
  out = glm::inverse(m);
  return true;
}

bool UiLayout::ToLocal(const glm::mat3& m, glm::vec2 p, glm::vec2* out) {
  const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
  if (!(std::abs(det) > 1e-9f)) return false;
  const glm::vec2 d = p - glm::vec2(m[2]);
  *out = glm::vec2(m[1][1] * d.x - m[1][0] * d.y, m[0][0] * d.y - m[0][1] * d.x) / det;
  return true;
}

void UiLayout::Corners(const UiNode& node, glm::vec2 out[4]) {
  const glm::vec2 lo = node.rect.min(), hi = node.rect.max();
  out[0] = Apply(node.toUi, lo);
  out[1] = Apply(node.toUi, {lo.x, hi.y});
  out[2] = Apply(node.toUi, hi);
  out[3] = Apply(node.toUi, {hi.x, lo.y});
}

}  // namespace bl::ui
