/*
 * Measures from a point to the nearest part of a shape; strokes then subtract half their width,
 * and polygons take their sign from a separate inside test.
 */
#include "platform/ui/Sdf.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace bl::ui {

float Sdf::Box(glm::vec2 p, glm::vec2 half) {
  const glm::vec2 d = glm::abs(p) - half;
  // Outside, the first term is the distance and the second is zero; inside, the reverse. With half
  // (2, 1), the point (5, 5) gives d (3, 4) and 5, and the centre gives -1.
  return glm::length(glm::max(d, glm::vec2(0.0f))) + glm::min(glm::max(d.x, d.y), 0.0f);
}

float Sdf::Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // h is the nearest point's place between a and b, clamped to the ends. When a equals b it is 0,
  // giving a dot rather than a division by zero.
  const float h = len2 > 0.0f ? glm::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h) - width * 0.5f;
}

float Sdf::Arc(glm::vec2 p, float r, float width, float a0, float a1) {
  // atan2 yields -180 to 180, so for an arc from 90 to 270 a point at -100 must become 260 to
  // count as inside the sweep.
  float a = glm::degrees(std::atan2(p.y, p.x));
  // Bring the point's angle into the turn that starts at a0.
  while (a < a0) a += 360.0f;
  while (a >= a0 + 360.0f) a -= 360.0f;
  if (a <= a1) return Ring(p, r, width);
  const glm::vec2 e0 = r * glm::vec2(std::cos(glm::radians(a0)), std::sin(glm::radians(a0)));
  const glm::vec2 e1 = r * glm::vec2(std::cos(glm::radians(a1)), std::sin(glm::radians(a1)));
  return glm::min(glm::length(p - e0), glm::length(p - e1)) - width * 0.5f;
}

float Sdf::Polygon(glm::vec2 p, std::initializer_list<glm::vec2> corners) {
  return Polygon(p, corners.begin(), static_cast<int>(corners.size()));
}

// Needs at least one corner, since v[0] is read at once.
float Sdf::Polygon(glm::vec2 p, const glm::vec2* v, int n) {
  // Distance to the nearest edge; the sign from an even-odd crossing count.
  float d = glm::dot(p - v[0], p - v[0]);
  bool inside = false;
  // j starts at the last corner and trails i, so the closing edge is included.
  for (int i = 0, j = n - 1; i < n; j = i, ++i) {
    const glm::vec2 e = v[j] - v[i], w = p - v[i];
    const float len2 = glm::dot(e, e);
    const glm::vec2 b =
        w - e * (len2 > 0.0f ? glm::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f);
    d = glm::min(d, glm::dot(b, b));
    // Counts the edges crossed by a ray towards +x. Level edges fail the first test, which keeps
    // the division from having a zero divisor.
    if ((v[i].y > p.y) != (v[j].y > p.y) &&
        p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

}  // namespace bl::ui
