/*
 * Paints a vertical two-colour gradient by turning points on the screen back into view rays
 * through the inverse view-projection. Init must succeed before Draw, which relies on its program,
 * uniform locations and vertex array. Release drops the program and vertex array, so drawing again
 * needs another Init.
 */
#include "platform/render/gl/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>

namespace bl::gfx {
namespace {

// Drawn after the opaque meshes at the far plane, so only pixels they left open are shaded;
// the view ray is worked out per vertex (it varies linearly across the screen).
const char* kVertex = R"(#version 300 es
uniform mat4 uInvViewProj;
out vec3 vRay;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
  vRay = b.xyz / b.w - a.xyz / a.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision highp float;
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 outColor;
void main() {
  float t = sqrt(clamp(normalize(vRay).y, 0.0, 1.0));
  outColor = vec4(mix(uHorizon, uTop, t), 1.0);
}
)";

}  // namespace

bool SkyPass::Init(std::string* error) {
  program_ = GlProgram(kVertex, kFragment);
  if (!program_.ok()) {
    if (error) *error = "sky shader: " + program_.error();
    return false;
  }
  invViewProj_ = program_.Uniform("uInvViewProj");
  top_ = program_.Uniform("uTop");
  horizon_ = program_.Uniform("uHorizon");
  glGenVertexArrays(1, &vao_);
  return true;
}

void SkyPass::Release() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  vao_ = 0;
  program_ = GlProgram();
}

void SkyPass::Draw(const glm::mat4& viewProjection, const glm::vec3& top,
                   const glm::vec3& horizon) {
  program_.Use();
  const glm::mat4 inv = glm::inverse(viewProjection);
  glUniformMatrix4fv(invViewProj_, 1, GL_FALSE, glm::value_ptr(inv));
  glUniform3fv(top_, 1, glm::value_ptr(top));
  glUniform3fv(horizon_, 1, glm::value_ptr(horizon));
  glEnable(GL_DEPTH_TEST);
  // The triangle lies at depth 1.0, so against a buffer cleared to 1.0 GL_LESS would reject it.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  // No vertex buffer is needed: IDs 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), which cover the
  // screen.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace bl::gfx
