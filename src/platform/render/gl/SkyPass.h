#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/render/gl/GlProgram.h"

namespace bl::gfx {

// The sky gradient behind everything: one full-screen triangle at the far plane.
class SkyPass {
 public:
  bool Init(std::string* error);
  void Release();
  void Draw(const glm::mat4& viewProjection, const glm::vec3& top, const glm::vec3& horizon);

 private:
  GlProgram program_;
  GLint invViewProj_ = -1, top_ = -1, horizon_ = -1;
  GLuint vao_ = 0;
};

}  // namespace bl::gfx
