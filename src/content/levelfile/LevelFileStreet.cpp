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

constexpr float kHeightStep = 0.5f;

// Rises smoothly from 0 to 1 over u = 0..1, flat at both ends.
float Ease(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3.0f - 2.0f * u);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

StreetFrame OnArc(glm::vec2 centre, float radius, float heading, float side) {
  return {centre - side * radius * Right(heading), heading};
}

StreetFrame OnRoundabout(const RoadPiece& p, float t) {
  const float arm = p.turnRadius * glm::radians(p.turn);
  const float ring = p.ringRadius * glm::radians(p.sweep);
  if (t < arm) return OnArc(p.entryCentre, p.turnRadius, p.startHeading + p.turn * t / arm, 1.0f);
  const float onRing = p.startHeading + p.turn;
  if (t < arm + ring)
    return OnArc(p.centre, p.ringRadius, onRing - p.sweep * (t - arm) / ring, -1.0f);
  const float out = onRing - p.sweep;
  return OnArc(p.exitCentre, p.turnRadius, out + p.turn * std::min(1.0f, (t - arm - ring) / arm),
               1.0f);
}

// Where the three arcs of a roundabout lie, for a street whose right-hand lane runs `lane`
// right of its centre line and whose kerb stands `kerb` right of it. The lane circles the ring
// with the kerb as far outside it as on the street, and turns in and out as tightly as it
// circles; the corner kerbs are then arcs about the same points as the lane's turns.
void LayOutRoundabout(RoadPiece& p, float lane, float kerb) {
  p.ringRadius = p.radius - kerb;
  const float laneRing = p.ringRadius + lane;
  const float laneTurn = laneRing;
  p.turnRadius = laneTurn + lane;
  const float reach = laneRing + laneTurn;
  p.approach = std::sqrt(std::max(0.0f, reach * reach - p.turnRadius * p.turnRadius));
  p.mouth = glm::degrees(std::atan2(p.turnRadius, p.approach));
  p.turn = 90.0f - p.mouth;
  p.sweep = (180.0f - p.angle) - 2.0f * p.mouth;
  p.centre = p.start + Forward(p.startHeading) * p.approach;
  p.entryCentre = p.start + Right(p.startHeading) * p.turnRadius;
  const float out = p.startHeading + p.angle;
  p.exitCentre = p.centre + Forward(out) * p.approach + Right(out) * p.turnRadius;
}

StreetFrame FrameOnPiece(const RoadPiece& piece, float t) {
  if (piece.kind == PieceKind::Roundabout) return OnRoundabout(piece, t);
  if (piece.kind != PieceKind::Bend)
    return {piece.start + Forward(piece.startHeading) * t, piece.startHeading};
  const float s = piece.angle > 0.0f ? 1.0f : -1.0f;
  const float heading = piece.startHeading + piece.angle * (t / piece.Length());
  return {piece.centre - s * piece.radius * Right(heading), heading};
}

}  // namespace

float RoadPiece::Length() const {
  if (kind == PieceKind::Bend) return radius * glm::radians(std::abs(angle));
  if (kind == PieceKind::Roundabout)
    return 2.0f * turnRadius * glm::radians(turn) + ringRadius * glm::radians(sweep);
  return length;
}

float RoadPiece::TightestRadius() const {
  if (kind == PieceKind::Bend) return radius;
  if (kind == PieceKind::Roundabout) return std::min(turnRadius, ringRadius);
  return std::numeric_limits<float>::infinity();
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
    if (p.kind == PieceKind::Roundabout) LayOutRoundabout(p, RightLaneOffset(), KerbOffset());
    const StreetFrame end = FrameOnPiece(p, p.Length());
    pos = end.position;
    h = end.heading;
    d += p.Length();
  }
  length_ = d;
  LayoutHeights();
  centre_.clear();
  for (const glm::vec3& q : Polyline(0.0f, length_, 0.0f, 1.0f)) centre_.push_back({q.x, q.z});
}

void Street::LayoutHeights() {
  const size_t n = pieces.size();
  for (RoadPiece& p : pieces) p.easeBefore = p.easeAfter = 0.0f;
  // Each join eases the grade over up to 2 kEase metres, taking at most a quarter of a piece
  // that slopes; a level piece keeps its grade to its ends, so the ease lies wholly beside it.
  std::vector<float> lost(n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    if (i == 0 && !closed) continue;
    const RoadPiece& a = pieces[(i + n - 1) % n];
    RoadPiece& b = pieces[i];
    if (a.Level() && b.Level()) continue;
    float w = kEase;
    if (!a.Level()) w = std::min(w, a.Length() * 0.25f);
    if (!b.Level()) w = std::min(w, b.Length() * 0.25f);
    if (a.Level()) {
      b.easeAfter = 2.0f * w;
      lost[i] += w;
    } else if (b.Level()) {
      b.easeBefore = 2.0f * w;
      lost[(i + n - 1) % n] += w;
    } else {
      b.easeBefore = b.easeAfter = w;
    }
  }
  // Easing from a level piece climbs w metres of run short of the grade, so the grade
  // between is steeper to keep the piece's rise.
  raised_ = startHeight != 0.0f;
  for (size_t i = 0; i < n; ++i) {
    RoadPiece& p = pieces[i];
    p.grade = p.Level() ? 0.0f : p.rise / std::max(p.Length() - lost[i], 1e-3f);
    raised_ = raised_ || p.rise != 0.0f;
  }
  // Where the grade runs on unchanged there is nothing to ease.
  for (size_t i = 0; i < n; ++i) {
    RoadPiece& b = pieces[i];
    if (pieces[(i + n - 1) % n].grade == b.grade) b.easeBefore = b.easeAfter = 0.0f;
  }
  heights_.clear();
  if (!raised_) {
    for (RoadPiece& p : pieces) p.startHeight = 0.0f;
    return;
  }
  const int steps = std::max(1, static_cast<int>(std::ceil(length_ / kHeightStep)));
  const float h = length_ / static_cast<float>(steps);
  heights_.resize(static_cast<size_t>(steps) + 1);
  heights_[0] = startHeight;
  for (int k = 0; k < steps; ++k) {
    const float s = h * static_cast<float>(k);
    // Simpson's rule: exact for the straight stretches, close for the eases.
    const float g =
        (Grade(s) + 4.0f * Grade(s + 0.5f * h) + Grade(std::min(s + h, length_))) / 6.0f;
    heights_[static_cast<size_t>(k) + 1] = heights_[static_cast<size_t>(k)] + g * h;
  }
  for (RoadPiece& p : pieces) p.startHeight = Height(p.startDistance);
}

float Street::Wrap(float distance) const {
  if (closed && length_ > 0.0f) {
    distance = std::fmod(distance, length_);
    if (distance < 0.0f) distance += length_;
  }
  return std::clamp(distance, 0.0f, length_);
}

int Street::PieceOf(float distance) const {
  const int i = PieceAt(distance);
  return i < 0 ? static_cast<int>(pieces.size()) - 1 : i;
}

float Street::GradeOnPiece(size_t i, float t) const {
  const size_t n = pieces.size();
  const RoadPiece& p = pieces[i];
  const bool hasBefore = i > 0 || closed;
  const bool hasAfter = i + 1 < n || closed;
  if (hasBefore && t < p.easeAfter) {
    const RoadPiece& a = pieces[(i + n - 1) % n];
    const float u = (p.easeBefore + t) / (p.easeBefore + p.easeAfter);
    return a.grade + (p.grade - a.grade) * Ease(u);
  }
  if (hasAfter) {
    const RoadPiece& b = pieces[(i + 1) % n];
    if (t > p.Length() - b.easeBefore) {
      const float u = (t - (p.Length() - b.easeBefore)) / (b.easeBefore + b.easeAfter);
      return p.grade + (b.grade - p.grade) * Ease(u);
    }
  }
  return p.grade;
}

float Street::Grade(float distance) const {
  if (pieces.empty()) return 0.0f;
  distance = Wrap(distance);
  const int i = PieceOf(distance);
  const RoadPiece& p = pieces[static_cast<size_t>(i)];
  return GradeOnPiece(static_cast<size_t>(i), distance - p.startDistance);
}

float Street::Height(float distance) const {
  if (heights_.empty()) return startHeight;
  distance = Wrap(distance);
  const float steps = static_cast<float>(heights_.size() - 1);
  const float x = length_ > 0.0f ? distance / length_ * steps : 0.0f;
  const size_t k = std::min(static_cast<size_t>(x), heights_.size() - 2);
  const float f = x - static_cast<float>(k);
  return heights_[k] + (heights_[k + 1] - heights_[k]) * f;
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
  distance = Wrap(distance);
  const int i = PieceOf(distance);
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
  return {p.x, y + Height(distance), p.y};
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
    // A straight needs points along it only where its grade eases.
    const bool eased = p.easeAfter > 0.0f ||
                       (&p != &pieces.back() && (&p + 1)->easeBefore > 0.0f) ||
                       (closed && &p == &pieces.back() && pieces.front().easeBefore > 0.0f);
    const float pieceStep = p.Curved() || eased ? step : (b - a);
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

Street Street::Reversed(size_t roundabout) const {
  const RoadPiece& p = pieces[roundabout];
  const StreetFrame end = FrameOnPiece(p, p.Length());
  Street back = *this;
  back.closed = false;
  back.start = end.position;
  back.heading = end.heading + 180.0f;
  back.startHeight = p.startHeight;
  RoadPiece ring;
  ring.kind = PieceKind::Roundabout;
  ring.radius = p.radius;
  ring.angle = -p.angle;
  back.pieces = {ring};
  back.Layout();
  return back;
}

std::vector<glm::vec3> Street::BackwardLane(float step, float y) const {
  std::vector<glm::vec3> out;
  const float lane = RightLaneOffset();
  for (size_t i = pieces.size(); i-- > 0;) {
    const RoadPiece& p = pieces[i];
    std::vector<glm::vec3> part;
    if (p.kind == PieceKind::Roundabout) {
      const Street back = Reversed(i);
      part = back.Polyline(0.0f, back.length(), lane, step, y);
    } else {
      part = Polyline(p.startDistance, p.startDistance + p.Length(), -lane, step, y);
      std::reverse(part.begin(), part.end());
    }
    if (!out.empty() && !part.empty()) part.erase(part.begin());
    out.insert(out.end(), part.begin(), part.end());
  }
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
