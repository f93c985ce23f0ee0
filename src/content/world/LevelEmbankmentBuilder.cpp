#include "content/world/LevelEmbankmentBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/levelfile/LevelFile.h"
#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using bl::GameObject;
using levelfile::Street;

namespace world_build {

namespace {

const glm::vec4 kShoulderGrass{0.40f, 0.58f, 0.30f, 1.0f};
const glm::vec4 kBankGrass{0.35f, 0.50f, 0.26f, 1.0f};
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

// The cross-section of the ground on one side at a distance: (offset, height) from the
// paved edge outwards.
std::vector<glm::vec2> Section(const Street& s, float at, float side) {
  const float h = s.Height(at), edge = PavedHalfWidth(s);
  const float shoulder = Reach(s, at, side, edge + kShoulder);
  const float foot = Reach(s, at, side, edge + kShoulder + kBankSlope * h);
  return {{edge, h}, {shoulder, h - kBankSink}, {std::max(foot, shoulder), -kBankSink}};
}

class BankMesh {
 public:
  void Quad(glm::vec3 a0, glm::vec3 b0, glm::vec3 a1, glm::vec3 b1, glm::vec4 colour) {
    glm::vec3 n = glm::cross(b0 - a0, a1 - a0);
    if (glm::dot(n, n) < 1e-10f) n = glm::cross(b1 - a1, a1 - a0);
    if (glm::dot(n, n) < 1e-10f) return;
    n = glm::normalize(n);
    if (n.y < 0.0f) n = -n;
    const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    for (const glm::vec3& p : {a0, b0, a1, b1}) {
      mesh.positions.push_back(p);
      mesh.normals.push_back(n);
      mesh.colors.push_back(colour);
    }
    const bool flip = glm::dot(glm::cross(a1 - a0, b0 - a0), n) < 0.0f;
    if (flip)
      mesh.indices.insert(mesh.indices.end(),
                          {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    else
      mesh.indices.insert(mesh.indices.end(),
                          {base, base + 2, base + 1, base + 1, base + 2, base + 3});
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

void BuildBank(const Street& s, GameObject* parent) {
  BankMesh m;
  const std::vector<float> d = Stations(s);
  const float edge = PavedHalfWidth(s);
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
    for (float side : {-1.0f, 1.0f}) {
      const std::vector<glm::vec2> a = Section(s, d0, side), b = Section(s, d1, side);
      for (size_t k = 1; k < a.size(); ++k) {
        const auto at = [&s, side](float dist, glm::vec2 q) {
          glm::vec3 p3 = s.Point(dist, side * q.x);
          p3.y = q.y;
          return p3;
        };
        m.Quad(at(d0, a[k - 1]), at(d0, a[k]), at(d1, b[k - 1]), at(d1, b[k]),
               k == 1 ? kShoulderGrass : kBankGrass);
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
  for (const Street& s : data.streets)
    if (s.Raised()) BuildBank(s, parent);
}

}  // namespace world_build
