#pragma once
#include <glm/glm.hpp>
#include <initializer_list>

namespace bl::ui {

// Signed distances to simple shapes, in the caller's units: negative inside, zero on the
// edge. Shapes drawn from them have edges anti-aliased to a fraction of a pixel at any size.
class Sdf {
 public:
  static float Circle(glm::vec2 p, float r) { return glm::length(p) - r; }
  static float Ring(glm::vec2 p, float r, float width) {
    return glm::abs(glm::length(p) - r) - width * 0.5f;
  }
  static float Box(glm::vec2 p, glm::vec2 half);
  static float RoundBox(glm::vec2 p, glm::vec2 half, float radius) {
    return Box(p, half - glm::vec2(radius)) - radius;
  }
  // A stroke from a to b with round ends.
  static float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width);
  // A stroke along the circle of radius r, from angle a0 to a1 (degrees, counter-clockwise
  // from +x, a0 < a1), with round ends.
  static float Arc(glm::vec2 p, float r, float width, float a0, float a1);
  // A closed polygon, corners in order (either way round).
  static float Polygon(glm::vec2 p, std::initializer_list<glm::vec2> corners);
  static float Polygon(glm::vec2 p, const glm::vec2* corners, int count);

  static float Union(float a, float b) { return glm::min(a, b); }
  static float Subtract(float a, float cut) { return glm::max(a, -cut); }
  static float Intersect(float a, float b) { return glm::max(a, b); }
};

}  // namespace bl::ui
