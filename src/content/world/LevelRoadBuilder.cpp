#include "content/world/LevelRoadBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/levelfile/LevelFile.h"
#include "content/levelfile/LevelFileStops.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/LevelEmbankmentBuilder.h"
#include "content/world/LevelRoundaboutBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using bl::GameObject;
using bl::gfx::MeshData;
using levelfile::Street;

namespace world_build {

namespace {

const glm::vec4 kAsphalt{0.24f, 0.24f, 0.26f, 1.0f};
const glm::vec4 kJunction{0.26f, 0.26f, 0.28f, 1.0f};
const glm::vec4 kLine{0.93f, 0.93f, 0.90f, 1.0f};
const glm::vec4 kBayLine{0.98f, 0.80f, 0.15f, 1.0f};
const glm::vec4 kKerb{0.66f, 0.66f, 0.64f, 1.0f};
const glm::vec4 kPavement{0.56f, 0.54f, 0.52f, 1.0f};

// Heights above the ground: markings sit on the asphalt, kerbs and pavements are raised.
constexpr float kRoadY = 0.02f;
constexpr float kLineY = 0.035f;
constexpr float kKerbY = 0.15f;
constexpr float kLineWidth = 0.15f;
constexpr float kDash = 3.0f, kGap = 3.0f;
constexpr float kBendStep = 3.0f;

using Offset = std::function<float(float)>;

Offset Fixed(float v) {
  return [v](float) { return v; };
}

// How far the right kerb swings out for the bays along a street, at a distance.
float BayWidening(const std::vector<const levelfile::Stop*>& bays, float d) {
  float w = 0.0f;
  for (const levelfile::Stop* b : bays) {
    const float half = b->length * 0.5f;
    const float a = std::abs(d - b->spot.at);
    if (a <= half)
      w = std::max(w, b->width);
    else if (a < half + levelfile::kBayTaper)
      w = std::max(w, b->width * (1.0f - (a - half) / levelfile::kBayTaper));
  }
  return w;
}

class PieceMesh {
 public:
  PieceMesh(const Street& street, const levelfile::RoadPiece& piece)
      : street_(street), piece_(piece) {}

  // Distances along the piece at which the ribbons bend or change width.
  void AddStations(std::vector<float> extra) {
    const float a = piece_.startDistance, b = a + piece_.Length();
    stations_ = {a, b};
    // A street that climbs bends upwards too, where its grade eases.
    if (piece_.Curved() || street_.Raised()) {
      const int n = std::max(1, static_cast<int>(std::ceil(piece_.Length() / kBendStep)));
      for (int i = 1; i < n; ++i) stations_.push_back(a + piece_.Length() * i / n);
    }
    for (float d : extra)
      if (d > a && d < b) stations_.push_back(d);
    std::sort(stations_.begin(), stations_.end());
  }

  // A flat strip between two offsets from `from` to `to`.
  void Ribbon(float from, float to, const Offset& left, const Offset& right, float y,
              glm::vec4 colour) {
    const std::vector<float> d = Stations(from, to);
    for (size_t i = 1; i < d.size(); ++i) {
      const glm::vec3 a0 = street_.Point(d[i - 1], left(d[i - 1]), y);
      const glm::vec3 b0 = street_.Point(d[i - 1], right(d[i - 1]), y);
      const glm::vec3 a1 = street_.Point(d[i], left(d[i]), y);
      const glm::vec3 b1 = street_.Point(d[i], right(d[i]), y);
      Quad(a0, b0, a1, b1, {0, 1, 0}, colour);
    }
  }

  // An upright face along an offset, from y0 up to y1, facing right (+1) or left (-1).
  void Wall(float from, float to, const Offset& at, float y0, float y1, float facing,
            glm::vec4 colour) {
    const std::vector<float> d = Stations(from, to);
    for (size_t i = 1; i < d.size(); ++i) {
      const glm::vec3 p0 = street_.Point(d[i - 1], at(d[i - 1]), y0);
      const glm::vec3 p1 = street_.Point(d[i], at(d[i]), y0);
      const glm::vec2 r = street_.At((d[i - 1] + d[i]) * 0.5f).right() * facing;
      const glm::vec3 up{0, y1 - y0, 0};
      Quad(p0, p0 + up, p1, p1 + up, {r.x, 0, r.y}, colour);
    }
  }

  // Dashes of a line along an offset: dash and gap lengths follow the distance along the
  // street, so the pattern runs on across pieces.
  void Dashes(float from, float to, float offset, float dash, float gap, glm::vec4 colour) {
    const float period = dash + gap;
    for (float s = std::floor(from / period) * period; s < to; s += period) {
      const float a = std::max(from, s), b = std::min(to, s + dash);
      if (b > a + 0.05f)
        Ribbon(a, b, Fixed(offset - kLineWidth * 0.5f), Fixed(offset + kLineWidth * 0.5f), kLineY,
               colour);
    }
  }

  MeshData Take() { return std::move(mesh_); }

 private:
  std::vector<float> Stations(float from, float to) const {
    std::vector<float> d{from};
    for (float s : stations_)
      if (s > from + 1e-3f && s < to - 1e-3f) d.push_back(s);
    d.push_back(to);
    return d;
  }

  // Two triangles on four shared corners, turned to face n: the front face's normal is
  // (b - a) x (c - a).
  void Quad(glm::vec3 a0, glm::vec3 b0, glm::vec3 a1, glm::vec3 b1, glm::vec3 n, glm::vec4 c) {
    AddQuad(mesh_, a0, b0, a1, b1, n, c);
  }

  const Street& street_;
  const levelfile::RoadPiece& piece_;
  std::vector<float> stations_;
  MeshData mesh_;
};

void BuildJunction(PieceMesh& m, const levelfile::RoadPiece& p) {
  const float half = p.length * 0.5f;
  m.Ribbon(p.startDistance, p.startDistance + p.length, Fixed(-half), Fixed(half), kRoadY,
           kJunction);
}

void BuildRoad(PieceMesh& m, const Street& s, const levelfile::RoadPiece& p,
               const std::vector<const levelfile::Stop*>& bays) {
  const float from = p.startDistance, to = from + p.Length();
  const float laneEdge = static_cast<float>(s.lanes) * s.laneWidth;
  const Offset kerbLeft = Fixed(-s.KerbOffset());
  const Offset kerbRight = [&s, bays](float d) { return s.KerbOffset() + BayWidening(bays, d); };

  m.Ribbon(from, to, kerbLeft, kerbRight, kRoadY, kAsphalt);
  // The middle: a dashed line between the directions, solid with more lanes.
  if (s.lanes == 1)
    m.Dashes(from, to, 0.0f, kDash, kGap, kLine);
  else
    for (float o : {-0.12f, 0.12f}) m.Dashes(from, to, o, 1e6f, 0.0f, kLine);
  for (int lane = 1; lane < s.lanes; ++lane)
    for (float side : {-1.0f, 1.0f})
      m.Dashes(from, to, side * s.laneWidth * static_cast<float>(lane), kDash, kGap, kLine);
  // Edge lines; beside a bay the line is broken and yellow, so buses may cross it.
  m.Dashes(from, to, -laneEdge + kLineWidth, 1e6f, 0.0f, kLine);
  float solidFrom = from;
  for (const levelfile::Stop* b : bays) {
    const float a = b->spot.at - b->length * 0.5f - levelfile::kBayTaper;
    const float e = b->spot.at + b->length * 0.5f + levelfile::kBayTaper;
    if (e < from || a > to) continue;
    m.Dashes(solidFrom, std::max(solidFrom, a), laneEdge - kLineWidth, 1e6f, 0.0f, kLine);
    m.Dashes(std::max(from, a), std::min(to, e), laneEdge - kLineWidth, 1.0f, 1.0f, kBayLine);
    // The box the bus stands in.
    const float z0 = b->spot.at - b->length * 0.5f, z1 = b->spot.at + b->length * 0.5f;
    const float outer = laneEdge + b->width - 0.2f;
    m.Dashes(std::max(from, z0), std::min(to, z1), outer, 1e6f, 0.0f, kBayLine);
    for (float z : {z0, z1})
      if (z >= from && z + 0.15f <= to)
        m.Ribbon(z, z + 0.15f, Fixed(laneEdge), Fixed(outer), kLineY, kBayLine);
    solidFrom = std::min(to, e);
  }
  m.Dashes(solidFrom, to, laneEdge - kLineWidth, 1e6f, 0.0f, kLine);

  if (!s.kerbs) return;
  for (float side : {-1.0f, 1.0f}) {
    const Offset kerb = side < 0 ? kerbLeft : kerbRight;
    const Offset kerbOut = [kerb, side](float d) { return kerb(d) + side * Street::kKerbWidth; };
    const Offset outer = [kerbOut, side, &s](float d) { return kerbOut(d) + side * s.pavement; };
    const auto lo = [side](const Offset& a, const Offset& b) { return side < 0 ? b : a; };
    const auto hi = [side](const Offset& a, const Offset& b) { return side < 0 ? a : b; };
    m.Ribbon(from, to, lo(kerb, kerbOut), hi(kerb, kerbOut), kKerbY, kKerb);
    m.Wall(from, to, kerb, kRoadY, kKerbY, -side, kKerb);
    if (s.pavement > 0.0f) {
      m.Ribbon(from, to, lo(kerbOut, outer), hi(kerbOut, outer), kKerbY, kPavement);
      m.Wall(from, to, outer, 0.0f, kKerbY, side, kPavement);
    }
  }
}

// Where a street turns into a roundabout and out of it: its asphalt as wide as the street
// (the ring's own is built once, BuildRoundabouts), and the right kerb and pavement, which
// sweep round the corner from the arm into the ring's outer kerb. The street driven the other
// way builds the corners on the left.
void BuildArms(PieceMesh& m, const Street& s, const levelfile::RoadPiece& p) {
  const float arm = p.turnRadius * glm::radians(p.turn);
  const float a = p.startDistance, b = a + p.Length();
  const float kerb = s.KerbOffset(), kerbOut = kerb + Street::kKerbWidth;
  for (const glm::vec2 span : {glm::vec2(a, a + arm), glm::vec2(b - arm, b)}) {
    m.Ribbon(span.x, span.y, Fixed(-kerb), Fixed(kerb), kRoadY, kAsphalt);
    if (!s.kerbs) continue;
    m.Ribbon(span.x, span.y, Fixed(kerb), Fixed(kerbOut), kKerbY, kKerb);
    m.Wall(span.x, span.y, Fixed(kerb), kRoadY, kKerbY, -1.0f, kKerb);
    if (s.pavement <= 0.0f) continue;
    m.Ribbon(span.x, span.y, Fixed(kerbOut), Fixed(kerbOut + s.pavement), kKerbY, kPavement);
    m.Wall(span.x, span.y, Fixed(kerbOut + s.pavement), 0.0f, kKerbY, 1.0f, kPavement);
  }
}

}  // namespace

void BuildStreets(const levelfile::LevelData& data, GameObject* parent) {
  GameObject* streets = GameObject::Create("Streets", parent);
  for (const Street& s : data.streets) {
    std::vector<const levelfile::Stop*> bays;
    std::vector<float> extra;
    for (const levelfile::Stop* stop : data.Bays())
      if (stop->spot.street == s.name) {
        const levelfile::Stop& b = *stop;
        bays.push_back(&b);
        const float half = b.length * 0.5f;
        for (float d = -half - levelfile::kBayTaper; d <= half + levelfile::kBayTaper + 1e-3f;
             d += 1.0f)
          extra.push_back(b.spot.at + d);
      }
    for (size_t i = 0; i < s.pieces.size(); ++i) {
      const levelfile::RoadPiece& p = s.pieces[i];
      PieceMesh m(s, p);
      m.AddStations(extra);
      if (p.kind == levelfile::PieceKind::Roundabout) {
        BuildArms(m, s, p);
        const Street back = s.Reversed(i);
        PieceMesh other(back, back.pieces[0]);
        other.AddStations({});
        BuildArms(other, back, back.pieces[0]);
        bl::gfx::MeshData both = m.Take();
        both.Append(other.Take());
        GameObject* o = GameObject::Create(s.name + ":" + std::to_string(i), streets);
        o->AddComponent<bl::MeshRenderer>(bl::gfx::Primitives::Shared(std::move(both)))
            .castShadows = false;
        continue;
      }
      if (p.kind == levelfile::PieceKind::Junction)
        BuildJunction(m, p);
      else
        BuildRoad(m, s, p, bays);
      GameObject* o = GameObject::Create(s.name + ":" + std::to_string(i), streets);
      auto& r = o->AddComponent<bl::MeshRenderer>(bl::gfx::Primitives::Shared(m.Take()));
      r.castShadows = false;
    }
  }
  BuildEmbankments(data, streets);
  BuildRoundabouts(data, streets);
}

}  // namespace world_build
