#pragma once
#include <cmath>
#include <glm/glm.hpp>
#include <initializer_list>

namespace bl::ui {

// Signed distances to simple shapes, in the caller's units: negative inside, zero on the
// edge. Shapes drawn from them have edges anti-aliased to a fraction of a pixel at any size.
// Inline, so that a picture's constant shapes fold into its per-pixel loop.
class Sdf {
 public:
  static float Circle(glm::vec2 p, float r) { return glm::length(p) - r; }
  static float Ring(glm::vec2 p, float r, float width) {
    return std::abs(glm::length(p) - r) - width * 0.5f;
  }
  static float Box(glm::vec2 p, glm::vec2 half) {
    const glm::vec2 d = glm::abs(p) - half;
    return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
  }
  static float RoundBox(glm::vec2 p, glm::vec2 half, float radius) {
    return Box(p, half - glm::vec2(radius)) - radius;
  }
  // A stroke from a to b with round ends.
  static float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    const float h = len2 > 0.0f ? glm::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - width * 0.5f;
  }
  // A stroke along the circle of radius r, from angle a0 to a1 (degrees, counter-clockwise
  // from +x, a0 < a1 <= a0 + 360), with round ends.
  static float Arc(glm::vec2 p, float r, float width, float a0, float a1) {
    float a = std::atan2(p.y, p.x) * 57.2957795f;
    // Bring the point's angle into the turn that starts at a0.
    a -= 360.0f * std::floor((a - a0) / 360.0f);
    if (a <= a1) return Ring(p, r, width);
    const glm::vec2 e0 = r * glm::vec2(std::cos(glm::radians(a0)), std::sin(glm::radians(a0)));
    const glm::vec2 e1 = r * glm::vec2(std::cos(glm::radians(a1)), std::sin(glm::radians(a1)));
    return std::min(glm::length(p - e0), glm::length(p - e1)) - width * 0.5f;
  }
  // A closed polygon, corners in order (either way round).
  static float Polygon(glm::vec2 p, std::initializer_list<glm::vec2> corners) {
    return Polygon(p, corners.begin(), static_cast<int>(corners.size()));
  }
  static float Polygon(glm::vec2 p, const glm::vec2* v, int n) {
    // Distance to the nearest edge; the sign from an even-odd crossing count.
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i, ++i) {
      const glm::vec2 e = v[j] - v[i], w = p - v[i];
      const float len2 = glm::dot(e, e);
      const float h = len2 > 0.0f ? glm::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
      const glm::vec2 b = w - e * h;
      d = std::min(d, glm::dot(b, b));
      if ((v[i].y > p.y) != (v[j].y > p.y) &&
          p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
        inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
  }

  static float Union(float a, float b) { return std::min(a, b); }
  static float Subtract(float a, float cut) { return std::max(a, -cut); }
  static float Intersect(float a, float b) { return std::max(a, b); }
};

}  // namespace bl::ui
