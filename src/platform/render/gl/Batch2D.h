#pragma once
#include <string>
#include <vector>

#include "platform/render/QuadGeometry.h"
#include "platform/render/gl/GlProgram.h"

namespace bl::gfx {

// The 2D layer of a frame: triangles kept in submission order, drawn in as few calls as
// the textures allow (flat colour fits any run; a sprite and a font atlas can share one).
class Batch2D {
 public:
  bool Init(std::string* error);
  void Release();
  void Clear();
  // Opens room for triangles that need these textures (0 = any) and returns where to write.
  std::vector<Vertex2D>& Begin(GLuint sprite, GLuint fontAtlas);
  // Draws everything over the current target; returns the draw calls made.
  int Flush(int width, int height, GLuint whiteTexture);
  size_t vertexCount() const { return vertices_.size(); }

 private:
  struct Run {
    size_t first;
    GLuint sprite, font;
  };
  GlProgram program_;
  GLint screen_ = -1, spriteSampler_ = -1, fontSampler_ = -1;
  GLuint vao_ = 0, vbo_ = 0;
  size_t capacity_ = 0;
  std::vector<Vertex2D> vertices_;
  std::vector<Run> runs_;
};

}  // namespace bl::gfx
