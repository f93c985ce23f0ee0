#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace bl::gfx {

// What the 2D layer sends to the GPU: triangles, three vertices each.
struct Vertex2D {
  glm::vec2 position;  // pixels
  glm::vec2 uv;
  glm::vec4 color;
  float kind;  // kFlat, kSprite or kGlyph
};

// The visible part of a filled rectangle, in its own 0..1 space (y down), in order round it.
// At most: centre, start, four corners, end.
struct FillShape {
  glm::vec2 points[7];
  int count = 0;
  void Add(const glm::vec2& p) { points[count++] = p; }
};

// Triangles of a rectangle with its fill and rotation applied (no GL here).
class QuadGeometry {
 public:
  static constexpr float kFlat = 0.0f;
  static constexpr float kSprite = 1.0f;
  static constexpr float kGlyph = 2.0f;

  // Appends the visible part of the rectangle; returns the number of triangles added
  // (0 for an empty size or a fill amount of 0).
  static int Append(const Placement2D& place, const QuadStyle& style, float kind,
                    std::vector<Vertex2D>& out);
  static FillShape FillPolygon(const QuadStyle& style);
  // The placement of a rectangle turned about its pivot.
  static Placement2D Place(const Rect2D& rect);
  // A point given in pixels from the rect's own top-left corner, on screen.
  static glm::vec2 ToScreen(const Placement2D& place, const glm::vec2& offset) {
    const glm::vec3 p = place.toScreen * glm::vec3(offset, 1.0f);
    return {p.x, p.y};
  }
};

}  // namespace bl::gfx
