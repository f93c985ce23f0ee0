#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"

namespace bl {

// A static triangle mesh: roads, ground, kerbs. Never part of a moving body.
class MeshCollider : public Collider {
 public:
  // Three indices a triangle. Returns false (and keeps the previous mesh) when an index is
  // out of range, the count is not a multiple of three or a vertex is not finite.
  bool SetMesh(std::vector<glm::vec3> vertices, std::vector<int> indices);
  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::string& lastError() const { return lastError_; }

  btCollisionShape* CreateShape(const glm::vec3& scale) const override;
  bool staticOnly() const override { return true; }

 private:
  std::vector<glm::vec3> vertices_;
  std::vector<int> indices_;
  std::string lastError_;
};

}  // namespace bl
