#include "content/levelfile/LevelFileStreet.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace levelfile {
namespace {

glm::vec2 Forward(float headingDeg) {
  const float h = glm::radians(headingDeg);
  return {std::sin(h), std::cos(h)};
}

glm::vec2 Right(float headingDeg) {
  const float h = glm::radians(headingDeg);
  return {std::cos(h), -std::sin(h)};
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

StreetFrame FrameOnPiece(const RoadPiece& piece, float t) {
  if (piece.kind != PieceKind::Bend)
    return {piece.start + Forward(piece.startHeading) * t, piece.startHeading};
  const float s = piece.angle > 0.0f ? 1.0f : -1.0f;
  const float heading = piece.startHeading + piece.angle * (t / piece.Length());
  return {piece.centre - s * piece.radius * Right(heading), heading};
}

}  // namespace

float RoadPiece::Length() const {
  if (kind == PieceKind::Bend) return radius * glm::radians(std::abs(angle));
  return length;
}

glm::vec2 StreetFrame::forward() const {
  return Forward(heading);
}

glm::vec2 StreetFrame::right() const {
  return Right(heading);
}

void Street::Layout() {
  glm::vec2 pos = start;
  float h = heading;
  float d = 0.0f;
  for (RoadPiece& p : pieces) {
    p.startDistance = d;
    p.start = pos;
    p.startHeading = h;
    if (p.kind == PieceKind::Bend) {
      const float s = p.angle > 0.0f ? 1.0f : -1.0f;
      p.centre = pos + s * p.radius * Right(h);
    }
    const StreetFrame end = FrameOnPiece(p, p.Length());
    pos = end.position;
    h = end.heading;
    d += p.Length();
  }
  length_ = d;
  centre_.clear();
  for (const glm::vec3& q : Polyline(0.0f, length_, 0.0f, 1.0f)) centre_.push_back({q.x, q.z});
}

int Street::PieceAt(float distance) const {
  for (size_t i = 0; i < pieces.size(); ++i) {
    const RoadPiece& p = pieces[i];
    if (distance >= p.startDistance && distance <= p.startDistance + p.Length())
      return static_cast<int>(i);
  }
  return -1;
}

StreetFrame Street::At(float distance) const {
  if (pieces.empty()) return {start, heading};
  if (closed && length_ > 0.0f) {
    distance = std::fmod(distance, length_);
    if (distance < 0.0f) distance += length_;
  }
  distance = std::clamp(distance, 0.0f, length_);
  int i = PieceAt(distance);
  if (i < 0) i = static_cast<int>(pieces.size()) - 1;
  const RoadPiece& p = pieces[static_cast<size_t>(i)];
  return FrameOnPiece(p, distance - p.startDistance);
}

StreetFrame Street::End() const {
  if (pieces.empty()) return {start, heading};
  const RoadPiece& p = pieces.back();
  return FrameOnPiece(p, p.Length());
}

glm::vec3 Street::Point(float distance, float offset, float y) const {
  const StreetFrame f = At(distance);
  const glm::vec2 p = f.position + f.right() * offset;
  return {p.x, y, p.y};
}

std::vector<glm::vec3> Street::Polyline(float from, float to, float offset, float step,
                                        float y) const {
  std::vector<glm::vec3> out;
  if (step <= 0.0f || to < from) return out;
  // Every piece boundary is a point, so a straight needs no more than its ends.
  std::vector<float> stops{from};
  for (const RoadPiece& p : pieces) {
    const float a = std::max(from, p.startDistance);
    const float b = std::min(to, p.startDistance + p.Length());
    if (b <= a) continue;
    const float pieceStep = p.kind == PieceKind::Bend ? step : (b - a);
    const int n = std::max(1, static_cast<int>(std::ceil((b - a) / pieceStep - 1e-4f)));
    for (int k = 1; k <= n; ++k) stops.push_back(a + (b - a) * static_cast<float>(k) / n);
  }
  if (stops.back() < to - 1e-3f) stops.push_back(to);
  float last = -std::numeric_limits<float>::infinity();
  for (float d : stops) {
    if (d - last < 1e-3f) continue;
    out.push_back(Point(d, offset, y));
    last = d;
  }
  return out;
}

std::vector<glm::vec2> Street::JunctionCentres() const {
  std::vector<glm::vec2> out;
  for (const RoadPiece& p : pieces)
    if (p.kind == PieceKind::Junction) out.push_back(FrameOnPiece(p, p.length * 0.5f).position);
  return out;
}

float Street::DistanceTo(glm::vec2 point) const {
  // The centre line Layout kept: building it afresh on every call made a reader's checks
  // cost the street's length times the number of things placed along it.
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 1; i < centre_.size(); ++i)
    best = std::min(best, SegmentDistance(point, centre_[i - 1], centre_[i]));
  if (centre_.size() == 1) best = glm::length(point - centre_[0]);
  return best;
}

}  // namespace levelfile
