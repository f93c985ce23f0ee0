/*
 * Builds camera matrices and uses them to turn world points into screen pixels and pixels into
 * world rays. Both conversions first scale the viewport, held as fractions of the screen, to
 * pixels and take the aspect from it. Nothing is kept between calls.
 */
#include "platform/render/ViewMath.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace bl::gfx {

glm::mat4 ViewMath::View(const glm::vec3& position, const glm::quat& rotation) {
  const glm::mat4 camToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  return glm::inverse(camToWorld);
}

glm::mat4 ViewMath::Projection(const CameraView& v, float aspect) {
  // The clamps keep degenerate settings from dividing by zero: far stays beyond near, and the
  // vertical field of view, in degrees, within 1 to 179.
  aspect = std::max(aspect, 1e-4f);
  const float nearClip = std::max(v.nearClip, 1e-4f);
  const float farClip = std::max(v.farClip, nearClip * 1.001f);
  if (v.orthographic) {
    const float h = std::max(v.orthographicSize, 1e-4f), w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
  }
  const float fov = glm::radians(std::clamp(v.fieldOfView, 1.0f, 179.0f));
  return glm::perspectiveLH_NO(fov, aspect, nearClip, farClip);
}

glm::vec3 ViewMath::WorldToScreen(const CameraView& v, const glm::vec2& screen,
                                  const glm::vec3& world) {
  const glm::vec2 origin(v.viewport.x * screen.x, v.viewport.y * screen.y);
  const glm::vec2 size(v.viewport.z * screen.x, v.viewport.w * screen.y);
  const glm::vec4 camSpace = View(v.position, v.rotation) * glm::vec4(world, 1.0f);
  glm::vec4 clip = Projection(v, size.x / std::max(size.y, 1.0f)) * camSpace;
  // In perspective a point level with the camera has w 0. Behind the camera w is negative and x
  // and y come out mirrored, so callers need the sign of the returned z.
  if (clip.w == 0.0f) clip.w = 1e-6f;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return glm::vec3(origin.x + (ndc.x * 0.5f + 0.5f) * size.x,
                   origin.y + (0.5f - ndc.y * 0.5f) * size.y, camSpace.z);
}

glm::vec3 ViewMath::ScreenRay(const CameraView& v, const glm::vec2& screen,
                              const glm::vec2& pixel) {
  const glm::vec2 origin(v.viewport.x * screen.x, v.viewport.y * screen.y);
  const glm::vec2 size(std::max(v.viewport.z * screen.x, 1.0f),
                       std::max(v.viewport.w * screen.y, 1.0f));
  // In a 200 by 100 viewport at the origin, pixel (150, 25) gives (0.5, 0.5).
  const glm::vec2 ndc((pixel.x - origin.x) / size.x * 2.0f - 1.0f,
                      1.0f - (pixel.y - origin.y) / size.y * 2.0f);
  const glm::mat4 inv = glm::inverse(Projection(v, size.x / size.y) * View(v.position, v.rotation));
  // The same pixel on the near and far planes; their difference is the direction in both
  // projections.
  glm::vec4 a = inv * glm::vec4(ndc, -1.0f, 1.0f), b = inv * glm::vec4(ndc, 1.0f, 1.0f);
  a /= a.w;
  b /= b.w;
  return glm::normalize(glm::vec3(b - a));
}

}  // namespace bl::gfx
