#pragma once
#include <glm/glm.hpp>

namespace bl::gfx {

// The six planes of a view-projection matrix, for culling bounding spheres.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);
  bool IntersectsSphere(const glm::vec3& centre, float radius) const;

 private:
  glm::vec4 planes_[6];
};

}  // namespace bl::gfx
