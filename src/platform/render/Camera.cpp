/*
 * Tracks the enabled cameras and decides which of them draw, and in what order. Cameras join a
 * shared list when enabled and leave it when disabled or destroyed; DrawOrder sorts a copy, and
 * Current and main choose from it. Projection is left to ViewMath, fed with a fresh View and the
 * shared screen size.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/LiveList.h"
#include "platform/render/ViewMath.h"

namespace bl {
namespace {
// Never destroyed: components of a scene torn down at exit still leave it.
LiveList<Camera>& List() {
  static auto* list = new LiveList<Camera>;
  return *list;
}
glm::vec2 g_screen(1280.0f, 720.0f);

bool FullScreen(const glm::vec4& r) {
  return r.x <= 0.0f && r.y <= 0.0f && r.z >= 1.0f && r.w >= 1.0f;
}
}  // namespace

Camera::~Camera() {
  // Leaves here too, so that no dangling pointer stays in the list if OnDisable did not run.
  List().Leave(this);
}

gfx::CameraView Camera::View() const {
  gfx::CameraView v;
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.fieldOfView = fieldOfView;
  v.nearClip = nearClipPlane;
  v.farClip = farClipPlane;
  v.orthographic = orthographic;
  v.orthographicSize = orthographicSize;
  v.clear = clearMode;
  v.clearColor = backgroundColor;
  v.skyTop = skyTop;
  v.skyHorizon = skyHorizon;
  v.viewport = rect;
  v.cullingMask = cullingMask;
  return v;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return gfx::ViewMath::WorldToScreen(View(), g_screen, world);
}

glm::vec3 Camera::ScreenPointToRay(const glm::vec2& pixel) const {
  return gfx::ViewMath::ScreenRay(View(), g_screen, pixel);
}

void Camera::OnEnable() {
  List().Join(this);
}
void Camera::OnDisable() {
  List().Leave(this);
}

const std::vector<Camera*>& Camera::Live() {
  return List().items();
}

const std::vector<Camera*>& Camera::DrawOrder() {
  static std::vector<Camera*> order;
  // Sorting a copy keeps the list itself in its own order.
  order = List().items();
  // By depth; among equals the one enabled last draws last, so it wins. Insertion sort:
  // stable, in place, and there are only a few cameras.
  for (size_t i = 1; i < order.size(); ++i)
    for (size_t j = i; j > 0 && order[j - 1]->depth > order[j]->depth; --j)
      std::swap(order[j - 1], order[j]);
  // Drops cameras hidden under the last full-screen one. base.base() points one past the match,
  // hence std::prev: for full, full, small the match is index 1 and only index 0 goes. With no
  // full-screen camera all stay.
  auto base = std::find_if(order.rbegin(), order.rend(),
                           [](const Camera* c) { return FullScreen(c->rect); });
  if (base != order.rend()) order.erase(order.begin(), std::prev(base.base()));
  return order;
}

Camera* Camera::Current() {
  const auto& order = DrawOrder();
  return !order.empty() && FullScreen(order.front()->rect) ? order.front() : nullptr;
}

Camera* Camera::main() {
  for (Camera* c : List().items())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return Current();
}

void Camera::SetScreenSize(int width, int height) {
  // An empty size is ignored and the last usable one stays.
  if (width > 0 && height > 0)
    g_screen = glm::vec2(static_cast<float>(width), static_cast<float>(height));
}

glm::vec2 Camera::screenSize() {
  return g_screen;
}

}  // namespace bl
