/*
 * Collects 2D triangles on the CPU, then uploads them together and draws them with one shader.
 * After Init, a frame goes through Clear, then Begin before the vertices of each texture, then
 * Flush. Begin notes where a texture change starts, and Flush gets a run's length from the start
 * of the next, so submission order is draw order. Blending, depth test and target are whatever the
 * caller has set.
 */
#include "platform/render/gl/Batch2D.h"

namespace bl::gfx {
namespace {

// Positions are pixels, y down: on an 800 by 600 screen (0, 0) lands at (-1, 1) and (400, 300) at
// (0, 0).
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Colour times one texture for everything: flat colour samples a white texel, glyphs are
// white with their coverage in alpha.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  outColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace

bool Batch2D::Init(std::string* error) {
  program_ = GlProgram(kVertex, kFragment);
  if (!program_.ok()) {
    if (error) *error = "2D shader: " + program_.error();
    return false;
  }
  screen_ = program_.Uniform("uScreen");
  sampler_ = program_.Uniform("uTexture");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(Vertex2D);
  glEnableVertexAttribArray(0);
  // The pointer records the buffer bound at this moment, so vbo_ must be bound first; Flush then
  // needs just the vertex array to draw.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex2D, kind)));
  glBindVertexArray(0);
  return true;
}

void Batch2D::Release() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  vbo_ = vao_ = 0;
  program_ = GlProgram();
}

void Batch2D::Clear() {
  vertices_.clear();
  runs_.clear();
}

// The returned vector is shared by all runs: only append to it, and finish before the next Begin,
// or vertices fall under the wrong texture.
std::vector<Vertex2D>& Batch2D::Begin(GLuint texture) {
  if (runs_.empty() || runs_.back().texture != texture)
    runs_.push_back({vertices_.size(), texture});
  return vertices_;
}

int Batch2D::Flush(int width, int height) {
  if (vertices_.empty()) return 0;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const size_t bytes = vertices_.size() * sizeof(Vertex2D);
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  // Respecifying the store lets the driver hand out fresh memory instead of waiting for draws that
  // still read the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  program_.Use();
  glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(sampler_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  int calls = 0;
  for (size_t i = 0; i < runs_.size(); ++i) {
    // With runs starting at 0 and 6 and 12 vertices in all, the draws cover 0 to 5 and 6 to 11. A
    // run that got no vertices is skipped.
    const size_t end = i + 1 < runs_.size() ? runs_[i + 1].first : vertices_.size();
    if (end <= runs_[i].first) continue;
    glBindTexture(GL_TEXTURE_2D, runs_[i].texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(runs_[i].first),
                 static_cast<GLsizei>(end - runs_[i].first));
    ++calls;
  }
  glBindVertexArray(0);
  return calls;
}

}  // namespace bl::gfx
