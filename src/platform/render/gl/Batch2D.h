#pragma once
#include <string>
#include <vector>

#include "platform/render/QuadGeometry.h"
#include "platform/render/gl/GlProgram.h"

namespace bl::gfx {

// The 2D layer of a frame: triangles kept in submission order, one draw per run of triangles
// on the same texture (the UI atlas holds flat colour's white, the sprites and the glyphs, so
// a HUD is one run).
class Batch2D {
 public:
  bool Init(std::string* error);
  void Release();
  void Clear();
  // Opens room for triangles that sample this texture and returns where to write.
  std::vector<Vertex2D>& Begin(GLuint texture);
  // Draws everything over the current target; returns the draw calls made.
  int Flush(int width, int height);
  size_t vertexCount() const { return vertices_.size(); }

 private:
  struct Run {
    size_t first;
    GLuint texture;
  };
  GlProgram program_;
  GLint screen_ = -1, sampler_ = -1;
  GLuint vao_ = 0, vbo_ = 0;
  size_t capacity_ = 0;
  std::vector<Vertex2D> vertices_;
  std::vector<Run> runs_;
};

}  // namespace bl::gfx
