#pragma once
#include <glm/glm.hpp>

namespace bl::gfx {

// The six planes of a view-projection matrix, for culling bounding spheres.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);
  bool IntersectsSphere(const glm::vec3& centre, float radius) const;
  // Whether a sphere, dragged without end along direction, ever meets the frustum (a shadow
  // caster and the shadow it throws). May say yes for a few that miss; never no for one that
  // meets.
  bool IntersectsSweptSphere(const glm::vec3& centre, float radius,
                             const glm::vec3& direction) const;

 private:
  glm::vec4 planes_[6];
};

}  // namespace bl::gfx
