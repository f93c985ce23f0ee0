/*
 * Turns a view-projection matrix into six planes facing inwards and tests spheres by their signed
 * distance to each.
 */
#include "platform/render/Frustum.h"

namespace bl::gfx {

Frustum::Frustum(const glm::mat4& m) {
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  // A point is inside when -w <= x <= w in clip space, so w + x >= 0 is one plane and w - x >= 0
  // its opposite.
  planes_[0] = row3 + row0;
  planes_[1] = row3 - row0;
  planes_[2] = row3 + row1;
  planes_[3] = row3 - row1;
  planes_[4] = row3 + row2;
  planes_[5] = row3 - row2;
  for (auto& p : planes_) {
    const float len = glm::length(glm::vec3(p));
    // With unit normals the dot products below are distances, comparable with a radius.
    if (len > 0.0f) p /= len;
  }
}

bool Frustum::IntersectsSphere(const glm::vec3& c, float r) const {
  for (const auto& p : planes_)
    if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
  return true;
}

bool Frustum::IntersectsSweptSphere(const glm::vec3& c, float r, const glm::vec3& d) const {
  // Outside one plane and moving no closer to it: outside for good.
  for (const auto& p : planes_)
    if (glm::dot(glm::vec3(p), c) + p.w < -r && glm::dot(glm::vec3(p), d) <= 0.0f) return false;
  return true;
}

}  // namespace bl::gfx
