#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/MeshData.h"
#include "platform/render/RenderTypes.h"

namespace bl {

// Draws a mesh at its object's transform in a flat colour (multiplied with the mesh's vertex
// colours). Drawn while enabled on an active object; alpha below 1 draws see-through.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(gfx::BuiltinMesh kind, const glm::vec4& color = glm::vec4(1.0f));
  MeshRenderer(std::shared_ptr<const gfx::MeshData> mesh, const glm::vec4& color = glm::vec4(1.0f));
  ~MeshRenderer() override;

  void SetMesh(gfx::BuiltinMesh kind);
  // Custom geometry (e.g. Primitives::RoadStrip with other options); the renderer uploads it
  // once and shares it between every renderer holding the same pointer. nullptr draws nothing.
  void SetMesh(std::shared_ptr<const gfx::MeshData> mesh);
  bool usesBuiltin() const { return !custom_; }
  gfx::BuiltinMesh builtin() const { return builtin_; }
  const std::shared_ptr<const gfx::MeshData>& customMesh() const { return custom_; }
  bool hasMesh() const { return !customSet_ || custom_ != nullptr; }

  glm::vec4 color{1.0f};
  bool castShadows = true;
  // A dark patch laid on the ground as a shadow: drawn only while shadows are baked, and then
  // it darkens what lies under it by its colour's alpha (see gfx::DrawFlags).
  bool shadowPatch = false;

  void OnEnable() override;
  void OnDisable() override;

  // Renderers that draw this frame (enabled, on active objects).
  static const std::vector<MeshRenderer*>& Live();

 private:
  gfx::BuiltinMesh builtin_ = gfx::BuiltinMesh::Box;
  std::shared_ptr<const gfx::MeshData> custom_;
  bool customSet_ = false;
};

}  // namespace bl
