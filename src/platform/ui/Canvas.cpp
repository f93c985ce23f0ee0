/*
 * Holds the screen size and safe-area insets shared by all canvases, converts between window
 * pixels and UI units, and lists the canvases to draw. Canvases add and remove themselves in one
 * live list through OnEnable and OnDisable; DrawOrder filters that list down to tree roots and
 * sorts it. The scale is worked out from the stored screen size on each call, so a new size takes
 * effect at once.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/UiScale.h"

namespace bl::ui {
namespace {

glm::vec4 g_safeArea{0.0f};

glm::ivec2 g_screen{static_cast<int>(Canvas::kReferenceWidth),
                    static_cast<int>(Canvas::kReferenceHeight)};

std::vector<Canvas*>& Live() {
  static std::vector<Canvas*> v;
  return v;
}

// Sibling indices from the scene root down to the object.
void PathOf(const GameObject& o, std::vector<int>& out) {
  out.clear();
  for (const Transform* t = &o.transform(); t; t = t->parent()) out.push_back(t->GetSiblingIndex());
  std::reverse(out.begin(), out.end());
}

// A parent's path is a prefix of its child's, so the parent sorts first: {0, 2} comes before {0,
// 2, 1}, which comes before {0, 3}.
bool HierarchyBefore(const GameObject& a, const GameObject& b) {
  static std::vector<int> pa, pb;
  PathOf(a, pa);
  PathOf(b, pb);
  return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
}

}  // namespace

void Canvas::SetScreenSize(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) {
    LogError("ignoring a screen size of " + std::to_string(widthPx) + "x" +
             std::to_string(heightPx) + " pixels");
    return;
  }
  g_screen = {widthPx, heightPx};
}

glm::ivec2 Canvas::screenSizePx() {
  return g_screen;
}

void Canvas::SetSafeArea(glm::vec4 leftTopRightBottom) {
  g_safeArea = glm::max(leftTopRightBottom, glm::vec4(0.0f));
}

glm::vec4 Canvas::safeArea() {
  return g_safeArea;
}

float Canvas::scaleFactor() {
  return UiScale::Fit(glm::vec2(g_screen));
}

glm::vec2 Canvas::size() {
  const float s = scaleFactor();
  return {static_cast<float>(g_screen.x) / s, static_cast<float>(g_screen.y) / s};
}

// The flip is done in pixels, before scaling: at height 1000 and scale 2, y = 200 becomes (1000 -
// 200) / 2 = 400.
glm::vec2 Canvas::PixelsToUi(glm::vec2 px) {
  const float s = scaleFactor();
  return {px.x / s, (static_cast<float>(g_screen.y) - px.y) / s};
}

glm::vec2 Canvas::UiToPixels(glm::vec2 ui) {
  const float s = scaleFactor();
  return {ui.x * s, static_cast<float>(g_screen.y) - ui.y * s};
}

void Canvas::OnEnable() {
  Live().push_back(this);
}

void Canvas::OnDisable() {
  auto& v = Live();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Climbs to the top and keeps the last canvas found. Disabled canvases count too, so an enabled
// canvas below a disabled one is not a root and DrawOrder leaves it out.
Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const GameObject* o = &object; o; o = o->parentObject())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

const std::vector<Canvas*>& Canvas::DrawOrder() {
  static std::vector<Canvas*> order;
  order.clear();
  for (Canvas* c : Live())
    if (RootOf(c->gameObject()) == c) order.push_back(c);
  // An insertion sort: stable like std::stable_sort, but with no temporary buffer taken from
  // the heap every frame (a scene has a handful of root canvases).
  auto before = [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return HierarchyBefore(a->gameObject(), b->gameObject());
  };
  for (size_t i = 1; i < order.size(); ++i) {
    Canvas* c = order[i];
    size_t j = i;
    // For orders 0, 2, 1 the canvas with 1 moves the 2 one place right and stops at the 0.
    for (; j > 0 && before(c, order[j - 1]); --j) order[j] = order[j - 1];
    order[j] = c;
  }
  return order;
}

}  // namespace bl::ui
