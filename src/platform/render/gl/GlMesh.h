#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/render/MeshData.h"
#include "platform/render/gl/GlApi.h"

namespace bl::gfx {

// A mesh on the GPU: interleaved vertices, indices and a vertex array whose instance
// attributes (3..7) are pointed at the frame's instance buffer when drawn.
class GlMesh {
 public:
  bool Upload(const MeshData& mesh, std::string* error);
  void Release();
  bool live() const { return vao_ != 0; }
  GLuint vao() const { return vao_; }
  GLsizei indexCount() const { return indexCount_; }
  // Positions only, with shared corners welded: the depth pass shades far fewer vertices.
  GLuint depthVao() const { return depthVao_; }
  GLsizei depthIndexCount() const { return depthIndexCount_; }
  const glm::vec4& sphere() const { return sphere_; }

  // Attribute slots shared with the mesh shaders.
  static constexpr GLuint kPosition = 0, kNormal = 1, kColor = 2, kModel = 3, kTint = 7;

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei indexCount_ = 0;
  GLuint depthVao_ = 0, depthVbo_ = 0, depthIbo_ = 0;
  GLsizei depthIndexCount_ = 0;
  glm::vec4 sphere_{0.0f};
};

}  // namespace bl::gfx
