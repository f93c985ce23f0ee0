#include "content/world/LevelEmbankmentBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/levelfile/LevelFile.h"
#include "content/world/LevelBuilderShapes.h"
#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using bl::GameObject;
using levelfile::Street;
using levelfile::StreetFrame;

namespace world_build {

namespace {

const glm::vec4 kShoulderGrass{0.40f, 0.58f, 0.30f, 1.0f};
const glm::vec4 kBankGrass{0.35f, 0.50f, 0.26f, 1.0f};
const glm::vec4 kRetainingWall{0.55f, 0.52f, 0.47f, 1.0f};
constexpr float kStep = 3.0f;
// Below this a stretch of road lies on the ground, which carries it.
constexpr float kOnGround = 0.01f;
// The bank's grass sits a hair under the road's own ground line, so where it meets the
// ground it hides under the level's grass instead of flickering through it.
constexpr float kBankSink = 0.01f;

// Distances along the street: every piece's ends and kStep apart between.
std::vector<float> Stations(const Street& s) {
  std::vector<float> d;
  for (const levelfile::RoadPiece& p : s.pieces) {
    const int n = std::max(1, static_cast<int>(std::ceil(p.Length() / kStep)));
    for (int k = 0; k < n; ++k) d.push_back(p.startDistance + p.Length() * k / n);
  }
  d.push_back(s.length());
  return d;
}

// How far out a bank may reach on one side before it folds over the inside of a bend.
float Reach(const Street& s, float at, float side, float want) {
  const int i = s.PieceAt(at);
  if (i < 0) return want;
  const levelfile::RoadPiece& p = s.pieces[static_cast<size_t>(i)];
  if (p.kind != levelfile::PieceKind::Bend || (p.angle > 0.0f) != (side > 0.0f)) return want;
  return std::min(want, p.radius - 1.0f);
}

// The centre lines of every street, bucketed by ground cell, to find where a bank runs into
// another road (or another stretch of its own, across a hairpin).
class Corridors {
 public:
  explicit Corridors(const std::vector<Street>& streets) : streets_(streets) {
    for (size_t i = 0; i < streets.size(); ++i) {
      const Street& s = streets[i];
      for (float d = 0.0f; d <= s.length(); d += kSpacing) {
        const glm::vec2 p = s.At(d).position;
        cells_[Key(p)].push_back({p, d, static_cast<int>(i)});
      }
    }
  }

  // The first point from `from` along the ground direction `dir`, up to `most` metres out,
  // that lies on another road's paving or shoulder, as (metres out, that road's height);
  // `most` and -1 when there is none.
  glm::vec2 FirstRoad(int street, float at, glm::vec2 from, glm::vec2 dir, float start,
                      float most) const {
    for (float t = start; t <= most; t += kProbe) {
      const glm::vec2 q = from + dir * t;
      const int cx = Cell(q.x), cz = Cell(q.y);
      for (int x = cx - 1; x <= cx + 1; ++x)
        for (int z = cz - 1; z <= cz + 1; ++z) {
          const auto it = cells_.find(Key(x, z));
          if (it == cells_.end()) continue;
          for (const Mark& m : it->second) {
            const Street& o = streets_[static_cast<size_t>(m.street)];
            const float gap = glm::length(q - m.point);
            if (gap > PavedHalfWidth(o) + kShoulder * 0.5f) continue;
            // Its own road near by is what the bank stands beside; only a stretch that has
            // come round from far along (a hairpin's other leg) is another road.
            if (m.street == street && std::abs(m.at - at) < 2.0f * t + 20.0f) continue;
            return {t, o.Height(m.at)};
          }
        }
    }
    return {most, -1.0f};
  }

 private:
  struct Mark {
    glm::vec2 point;
    float at;
    int street;
  };
  static constexpr float kSpacing = 2.0f;
  // Metres between looks along the bank: within the half shoulder the test allows, so a
  // wall stands at most that far into the other road's shoulder.
  static constexpr float kProbe = 2.0f;
  static constexpr float kCell = 10.0f;
  static int Cell(float v) { return static_cast<int>(std::floor(v / kCell)); }
  static long long Key(int x, int z) {
    return (static_cast<long long>(x) << 32) ^ static_cast<unsigned int>(z);
  }
  static long long Key(glm::vec2 p) { return Key(Cell(p.x), Cell(p.y)); }

  const std::vector<Street>& streets_;
  std::unordered_map<long long, std::vector<Mark>> cells_;
};

// The cross-section of the ground on one side at a distance: (offset, height) from the
// paved edge outwards. Where the bank runs into another road before it reaches the ground,
// it ends in a retaining wall down to that road's shoulder (or the road's bank climbs to
// meet it, when that road is the higher).
std::vector<glm::vec2> Section(const Street& s, int index, const Corridors& roads, float at,
                               float side) {
  const float h = s.Height(at), edge = PavedHalfWidth(s);
  const float shoulder = Reach(s, at, side, edge + kShoulder);
  float foot = std::max(Reach(s, at, side, edge + kShoulder + kBankSlope * h), shoulder);
  const StreetFrame f = s.At(at);
  const glm::vec2 other =
      roads.FirstRoad(index, at, f.position, f.right() * side, edge + 1.0f, foot);
  std::vector<glm::vec2> out{{edge, h}};
  if (other.y < 0.0f || other.x >= foot) {
    out.push_back({shoulder, h - kBankSink});
    out.push_back({foot, -kBankSink});
    return out;
  }
  foot = other.x;
  const auto bankAt = [&](float x) {
    return x <= shoulder ? h : std::max(0.0f, h - (x - shoulder) / kBankSlope);
  };
  if (foot > shoulder) out.push_back({shoulder, h - kBankSink});
  out.push_back({foot, bankAt(foot) - kBankSink});
  // The wall: straight down to the other road's level (nothing when this bank is lower).
  if (bankAt(foot) > other.y + 0.05f) out.push_back({foot + 0.01f, other.y - kBankSink});
  return out;
}

class BankMesh {
 public:
  // `out` points away from the road: a wall faces that way.
  void Quad(glm::vec3 a0, glm::vec3 b0, glm::vec3 a1, glm::vec3 b1, glm::vec4 colour,
            glm::vec3 out) {
    glm::vec3 n = glm::cross(b0 - a0, a1 - a0);
    if (glm::dot(n, n) < 1e-10f) n = glm::cross(b1 - a1, a1 - a0);
    if (glm::dot(n, n) < 1e-10f) return;
    n = glm::normalize(n);
    if (n.y < 0.0f || (std::abs(n.y) < 0.05f && glm::dot(n, out) < 0.0f)) n = -n;
    if (n.y < 0.35f) colour = kRetainingWall;
    AddQuad(mesh, a0, b0, a1, b1, n, colour);
    for (const glm::vec3& p : {a0, b0, a1, b1}) solid.push_back(p);
    const int c = static_cast<int>(solid.size()) - 4;
    solidIndices.insert(solidIndices.end(), {c, c + 2, c + 1, c + 1, c + 2, c + 3});
  }
  // A strip the bus drives on but that is drawn by the road's own mesh.
  void Solid(glm::vec3 a0, glm::vec3 b0, glm::vec3 a1, glm::vec3 b1) {
    for (const glm::vec3& p : {a0, b0, a1, b1}) solid.push_back(p);
    const int c = static_cast<int>(solid.size()) - 4;
    solidIndices.insert(solidIndices.end(), {c, c + 2, c + 1, c + 1, c + 2, c + 3});
  }

  bl::gfx::MeshData mesh;
  std::vector<glm::vec3> solid;
  std::vector<int> solidIndices;
};

void BuildBank(const Street& s, int index, const Corridors& roads, GameObject* parent) {
  BankMesh m;
  const std::vector<float> d = Stations(s);
  const float edge = PavedHalfWidth(s);
  std::vector<glm::vec2> sections[2];
  float sectionAt[2] = {-1.0f, -1.0f};
  for (size_t i = 1; i < d.size(); ++i) {
    const float d0 = d[i - 1], d1 = d[i];
    if (d1 - d0 < 1e-3f) continue;
    if (std::max(s.Height(d0), s.Height(d1)) < kOnGround) continue;
    const int piece = s.PieceAt((d0 + d1) * 0.5f);
    const levelfile::RoadPiece& p = s.pieces[static_cast<size_t>(std::max(piece, 0))];
    // The road itself, kerb to kerb (a junction's whole square), for the wheels.
    const float half = p.Level() ? p.length * 0.5f : edge;
    m.Solid(s.Point(d0, -half), s.Point(d0, half), s.Point(d1, -half), s.Point(d1, half));
    // A junction square is crossed by another street: no bank across its road.
    if (p.Level()) continue;
    for (int k = 0; k < 2; ++k) {
      const float side = k == 0 ? -1.0f : 1.0f;
      // Each station's section serves the stretch before it and the one after.
      if (sectionAt[k] != d0) sections[k] = Section(s, index, roads, d0, side);
      std::vector<glm::vec2> a = sections[k];
      std::vector<glm::vec2> b = Section(s, index, roads, d1, side);
      sections[k] = b;
      sectionAt[k] = d1;
      // Neighbouring sections may end differently: both get the same number of points, the
      // shorter one repeating its last.
      while (a.size() < b.size()) a.push_back(a.back());
      while (b.size() < a.size()) b.push_back(b.back());
      for (size_t j = 1; j < a.size(); ++j) {
        const auto at = [&s, side](float dist, glm::vec2 q) {
          glm::vec3 p3 = s.Point(dist, side * q.x);
          p3.y = q.y;
          return p3;
        };
        const glm::vec2 r = s.At((d0 + d1) * 0.5f).right() * side;
        m.Quad(at(d0, a[j - 1]), at(d0, a[j]), at(d1, b[j - 1]), at(d1, b[j]),
               j == 1 ? kShoulderGrass : kBankGrass, {r.x, 0.0f, r.y});
      }
    }
  }
  if (m.solid.empty()) return;
  GameObject* o = GameObject::Create("Bank:" + s.name, parent);
  o->setTag("ground");
  o->AddComponent<bl::MeshCollider>().SetMesh(std::move(m.solid), std::move(m.solidIndices));
  if (!m.mesh.positions.empty()) {
    auto& r = o->AddComponent<bl::MeshRenderer>(bl::gfx::Primitives::Shared(std::move(m.mesh)));
    r.castShadows = false;
  }
}

}  // namespace

float PavedHalfWidth(const Street& street) {
  return street.kerbs ? street.OuterOffset() : street.KerbOffset();
}

float GroundBeside(const Street& street, float at, float offset) {
  const float h = street.Height(at);
  const float beyond = std::abs(offset) - PavedHalfWidth(street) - kShoulder;
  if (beyond <= 0.0f) return h;
  return std::max(0.0f, h - beyond / kBankSlope);
}

float StandingHeight(const levelfile::LevelData& data, const levelfile::Spot& spot) {
  const Street* s = spot.street.empty() ? nullptr : data.FindStreet(spot.street);
  return s ? GroundBeside(*s, spot.at, spot.offset) : spot.position.y;
}

void BuildEmbankments(const levelfile::LevelData& data, GameObject* parent) {
  bool any = false;
  for (const Street& s : data.streets) any = any || s.Raised();
  if (!any) return;
  const Corridors roads(data.streets);
  for (size_t i = 0; i < data.streets.size(); ++i)
    if (data.streets[i].Raised()) BuildBank(data.streets[i], static_cast<int>(i), roads, parent);
}

}  // namespace world_build
