/*
 * Checks and stores a triangle mesh, and builds a Bullet shape from it with the object's scale
 * worked into the vertices. SetMesh finishes its checks before it replaces anything, then
 * announces the change; CreateShape hands the caller a new shape that owns its triangle data.
 */
#include "platform/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>

namespace bl {
namespace {
// A base listed ahead of the Bullet shape, so the triangles exist before that shape's constructor
// reads them and outlive its destructor.
struct MeshHolder {
  std::unique_ptr<btTriangleMesh> mesh;
};
// A triangle-mesh shape that owns its triangles.
class OwnedMeshShape : private MeshHolder, public btBvhTriangleMeshShape {
 public:
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> m)
      : MeshHolder{std::move(m)}, btBvhTriangleMeshShape(MeshHolder::mesh.get(), true) {}
};
}  // namespace

bool MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int> indices) {
  if (indices.size() % 3 != 0) {
    lastError_ = "mesh of " + std::to_string(indices.size()) + " indices is not whole triangles";
    return false;
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    const glm::vec3& v = vertices[i];
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
      lastError_ = "mesh vertex " + std::to_string(i) + " is not a finite point";
      return false;
    }
  }
  for (size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size()) {
      lastError_ = "mesh index " + std::to_string(i) + " (" + std::to_string(indices[i]) +
                   ") is outside the " + std::to_string(vertices.size()) + " vertices";
      return false;
    }
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  lastError_.clear();
  ShapeChanged();
  return true;
}

btCollisionShape* MeshCollider::CreateShape(const glm::vec3& scale) const {
  // Empty lists pass SetMesh, since 0 is a multiple of three, and end here with no shape.
  if (indices_.empty()) return nullptr;
  // Asks for 32-bit indices and three-component vertices.
  auto mesh = std::make_unique<btTriangleMesh>(true, false);
  auto at = [&](int i) {
    const glm::vec3 v = vertices_[static_cast<size_t>(i)] * scale;
    return btVector3(v.x, v.y, v.z);
  };
  for (size_t i = 0; i + 2 < indices_.size(); i += 3)
    mesh->addTriangle(at(indices_[i]), at(indices_[i + 1]), at(indices_[i + 2]), false);
  return new OwnedMeshShape(std::move(mesh));
}

}  // namespace bl
