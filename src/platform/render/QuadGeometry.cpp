#include "platform/render/QuadGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace bl::gfx {
namespace {

// Where the ray from the centre at this direction leaves the unit square (y down).
glm::vec2 EdgePoint(const glm::vec2& dir) {
  const float m = std::max(std::abs(dir.x), std::abs(dir.y));
  return glm::vec2(0.5f) + dir * (0.5f / m);
}

glm::vec2 StartDirection(FillOrigin o) {
  switch (o) {
    case FillOrigin::Right:
      return {1.0f, 0.0f};
    case FillOrigin::Bottom:
      return {0.0f, 1.0f};
    case FillOrigin::Left:
      return {-1.0f, 0.0f};
    default:
      return {0.0f, -1.0f};  // top
  }
}

// Turns a y-down screen vector by degrees, clockwise as seen on screen.
glm::vec2 TurnClockwise(const glm::vec2& v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

FillShape RadialPolygon(float amount, FillOrigin origin, bool clockwise) {
  const glm::vec2 start = StartDirection(origin);
  const float sign = clockwise ? 1.0f : -1.0f;
  const float end = amount * glm::two_pi<float>();
  FillShape poly;
  poly.Add(glm::vec2(0.5f));
  poly.Add(EdgePoint(start));
  // The square's corners swept before the end angle, in sweep order.
  float corners[4];
  const glm::vec2 cornerDirs[4] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 d = cornerDirs[i];
    const float cross = start.x * d.y - start.y * d.x, dot = glm::dot(start, d);
    float a = std::atan2(cross, dot) * sign;  // clockwise angle on screen when sign is +1
    if (a < 0.0f) a += glm::two_pi<float>();
    corners[i] = a;
  }
  std::sort(corners, corners + 4);
  for (float a : corners)
    if (a < end) poly.Add(EdgePoint(TurnClockwise(start, a * sign)));
  poly.Add(EdgePoint(TurnClockwise(start, end * sign)));
  return poly;
}

}  // namespace

FillShape QuadGeometry::FillPolygon(const QuadStyle& style) {
  // Not-a-number fills draw nothing rather than junk.
  const float f = std::isnan(style.fillAmount) ? 0.0f : std::clamp(style.fillAmount, 0.0f, 1.0f);
  auto box = [](float x0, float y0, float x1, float y1) {
    FillShape s;
    s.Add({x0, y0});
    s.Add({x1, y0});
    s.Add({x1, y1});
    s.Add({x0, y1});
    return s;
  };
  const FillShape whole = box(0, 0, 1, 1);
  if (style.fill == FillMethod::None)
    return box(style.piece.x, style.piece.y, style.piece.z, style.piece.w);
  if (f <= 0.0f) return {};
  if (f >= 1.0f) return whole;
  switch (style.fill) {
    case FillMethod::Horizontal:
      if (style.fillOrigin == FillOrigin::Right) return box(1 - f, 0, 1, 1);
      return box(0, 0, f, 1);
    case FillMethod::Vertical:
      if (style.fillOrigin == FillOrigin::Top) return box(0, 0, 1, f);
      return box(0, 1 - f, 1, 1);
    case FillMethod::Radial360:
      return RadialPolygon(f, style.fillOrigin, style.fillClockwise);
    case FillMethod::None:
      break;
  }
  return whole;
}

Placement2D QuadGeometry::Place(const Rect2D& r) {
  const glm::vec2 pivot = r.pivot * r.size;
  const float a = glm::radians(r.rotation), c = std::cos(a), s = std::sin(a);
  // Translate the pivot to the origin, turn clockwise on a y-down screen, move into place.
  const glm::mat3 toPivot(1, 0, 0, 0, 1, 0, -pivot.x, -pivot.y, 1);
  const glm::mat3 turn(c, s, 0, -s, c, 0, 0, 0, 1);
  const glm::vec2 at = r.position + pivot;
  const glm::mat3 place(1, 0, 0, 0, 1, 0, at.x, at.y, 1);
  return {place * turn * toPivot, r.size};
}

int QuadGeometry::Append(const Placement2D& place, const QuadStyle& style, float kind,
                         std::vector<Vertex2D>& out) {
  if (!(place.size.x > 0.0f) || !(place.size.y > 0.0f)) return 0;
  const FillShape poly = FillPolygon(style);
  if (poly.count < 3) return 0;
  const glm::vec2 uv0(style.uvRect.x, style.uvRect.y), uv1(style.uvRect.z, style.uvRect.w);
  auto vertex = [&](const glm::vec2& local) {
    return Vertex2D{ToScreen(place, local * place.size), glm::mix(uv0, uv1, local), style.color,
                    kind};
  };
  // A fan from the first point: the polygons above are convex or start at the centre.
  const Vertex2D first = vertex(poly.points[0]);
  Vertex2D prev = vertex(poly.points[1]);
  int triangles = 0;
  for (int i = 2; i < poly.count; ++i) {
    const Vertex2D next = vertex(poly.points[i]);
    out.push_back(first);
    out.push_back(prev);
    out.push_back(next);
    prev = next;
    ++triangles;
  }
  return triangles;
}

}  // namespace bl::gfx
