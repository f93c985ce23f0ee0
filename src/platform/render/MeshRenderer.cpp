/*
 * Holds which mesh a component draws, a built-in kind or a shared custom one, and keeps the list
 * of live renderers, joined on enabling and left on disabling or destruction.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/LiveList.h"

namespace bl {
namespace {
// Never destroyed: components of a scene torn down at exit still leave it.
LiveList<MeshRenderer>& List() {
  static auto* list = new LiveList<MeshRenderer>;
  return *list;
}
}  // namespace

MeshRenderer::MeshRenderer(gfx::BuiltinMesh kind, const glm::vec4& c) : color(c), builtin_(kind) {}

MeshRenderer::MeshRenderer(std::shared_ptr<const gfx::MeshData> mesh, const glm::vec4& c)
    : color(c) {
  SetMesh(std::move(mesh));
}

MeshRenderer::~MeshRenderer() {
  // Does nothing if OnDisable has already taken it off the list.
  List().Leave(this);
}

void MeshRenderer::SetMesh(gfx::BuiltinMesh kind) {
  builtin_ = kind;
  custom_.reset();
  customSet_ = false;
}

void MeshRenderer::SetMesh(std::shared_ptr<const gfx::MeshData> mesh) {
  custom_ = std::move(mesh);
  // Set for nullptr too, so that hasMesh() turns false instead of the built-in mesh showing again.
  customSet_ = true;
}

void MeshRenderer::OnEnable() {
  List().Join(this);
}
void MeshRenderer::OnDisable() {
  List().Leave(this);
}

const std::vector<MeshRenderer*>& MeshRenderer::Live() {
  return List().items();
}

}  // namespace bl
