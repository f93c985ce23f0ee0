#include "content/world/LevelRoundaboutBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/levelfile/LevelFile.h"
#include "content/levelfile/LevelFileRoundabout.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/LevelPropBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "world/RoundaboutGiveWay.h"

using bl::GameObject;
using bl::gfx::MeshData;

namespace world_build {

namespace {

const glm::vec4 kAsphalt{0.24f, 0.24f, 0.26f, 1.0f};
const glm::vec4 kLine{0.93f, 0.93f, 0.90f, 1.0f};
const glm::vec4 kKerb{0.66f, 0.66f, 0.64f, 1.0f};
const glm::vec4 kPavement{0.56f, 0.54f, 0.52f, 1.0f};
const glm::vec4 kGrass{0.36f, 0.56f, 0.27f, 1.0f};
// The heights of the street builder: asphalt, markings, kerb tops.
constexpr float kRoadY = 0.02f;
constexpr float kLineY = 0.035f;
constexpr float kKerbY = 0.15f;
constexpr float kLineWidth = 0.15f;
constexpr float kPaintY = 0.028f;
const glm::vec4 kPaint{0.36f, 0.36f, 0.37f, 1.0f};
// The painted island between an arm's two directions keeps this far off either centre line.
constexpr float kSplitterGap = 0.5f;
constexpr float kKerbWidth = 0.3f;
// The most a ring's facets turn, degrees.
constexpr float kStep = 3.0f;

glm::vec2 Bearing(float degrees) {
  const float b = glm::radians(degrees);
  return {std::sin(b), std::cos(b)};
}

// Flat rings and upright bands round one middle point.
class RingMesh {
 public:
  explicit RingMesh(glm::vec2 centre) : centre_(centre) {}

  // Between radii r0 and r1 from bearing a0 to a1 (a1 > a0), at height y.
  void Band(float r0, float r1, float a0, float a1, float y, glm::vec4 colour) {
    const int n = Steps(a0, a1);
    for (int i = 0; i < n; ++i) {
      const float b0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
      const float b1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(n);
      Quad(At(r0, b0, y), At(r1, b0, y), At(r0, b1, y), At(r1, b1, y), {0, 1, 0}, colour);
    }
  }

  // An upright face at radius r from y0 to y1, facing out (+1) or in (-1).
  void Wall(float r, float a0, float a1, float y0, float y1, float facing, glm::vec4 colour) {
    const int n = Steps(a0, a1);
    for (int i = 0; i < n; ++i) {
      const float b0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
      const float b1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(n);
      const glm::vec2 out = Bearing((b0 + b1) * 0.5f) * facing;
      Quad(At(r, b0, y0), At(r, b0, y1), At(r, b1, y0), At(r, b1, y1), {out.x, 0, out.y}, colour);
    }
  }

  // A short bar across a radius: from r0 to r1 at bearing b, `width` degrees wide.
  void Bar(float r0, float r1, float b, float width, float y, glm::vec4 colour) {
    Quad(At(r0, b - width * 0.5f, y), At(r1, b - width * 0.5f, y), At(r0, b + width * 0.5f, y),
         At(r1, b + width * 0.5f, y), {0, 1, 0}, colour);
  }

  // A flat four-cornered patch (corners in order round it) facing up.
  void Patch(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, float y, glm::vec4 colour) {
    Quad({a.x, y, a.y}, {b.x, y, b.y}, {d.x, y, d.y}, {c.x, y, c.y}, {0, 1, 0}, colour);
  }

  glm::vec3 At(float r, float bearing, float y) const {
    const glm::vec2 p = centre_ + Bearing(bearing) * r;
    return {p.x, y, p.y};
  }

  MeshData Take() { return std::move(mesh_); }

 private:
  static int Steps(float a0, float a1) {
    return std::max(1, static_cast<int>(std::ceil((a1 - a0) / kStep)));
  }

  void Quad(glm::vec3 a0, glm::vec3 b0, glm::vec3 a1, glm::vec3 b1, glm::vec3 n, glm::vec4 c) {
    AddQuad(mesh_, a0, b0, a1, b1, n, c);
  }

  glm::vec2 centre_;
  MeshData mesh_;
};

// The stretches of the outer kerb between the arms' corners: bearings [from, to].
std::vector<glm::vec2> KerbSpans(const levelfile::Roundabout& ring) {
  std::vector<glm::vec2> gaps;
  for (const levelfile::RingArm& a : ring.arms) {
    const float b = std::fmod(std::fmod(a.bearing, 360.0f) + 360.0f, 360.0f);
    gaps.push_back({b - a.mouth, b + a.mouth});
  }
  std::sort(gaps.begin(), gaps.end(), [](glm::vec2 x, glm::vec2 y) { return x.x < y.x; });
  std::vector<glm::vec2> spans;
  for (size_t i = 0; i < gaps.size(); ++i) {
    const float from = gaps[i].y;
    const float to = i + 1 < gaps.size() ? gaps[i + 1].x : gaps[0].x + 360.0f;
    if (to > from) spans.push_back({from, to});
  }
  return spans;
}

// The painted island between the way in and the way out of an arm: it widens from a point
// where the two directions' centre lines part to the ring, keeping half a metre off each,
// outlined in white. Paint, not a kerb: a long bus's front wheels swing over it on the way out.
void Splitter(RingMesh& m, glm::vec2 centre, float outer, const levelfile::RingArm& arm) {
  const glm::vec2 out = Bearing(arm.bearing);
  const glm::vec2 side = Bearing(arm.bearing + 90.0f);
  std::vector<glm::vec2> mid, half;
  // The centre line turning onto the ring, in the arm's frame: across from the arm's axis and
  // in along it from where the piece starts.
  for (float a = 0.0f; a < 90.0f; a += 1.0f) {
    const float across = arm.turnRadius * (1.0f - std::cos(glm::radians(a))) - kSplitterGap;
    const float in = arm.approach - arm.turnRadius * std::sin(glm::radians(a));
    if (std::hypot(across + kSplitterGap, in) < outer + kSplitterGap) break;
    if (across <= 0.0f) continue;
    mid.push_back(centre + out * in);
    half.push_back(side * across);
  }
  for (size_t i = 1; i < mid.size(); ++i) {
    const glm::vec2 a0 = mid[i - 1] - half[i - 1], b0 = mid[i - 1] + half[i - 1];
    const glm::vec2 a1 = mid[i] - half[i], b1 = mid[i] + half[i];
    m.Patch(a0, b0, b1, a1, kPaintY, kPaint);
    for (float s : {-1.0f, 1.0f}) {
      const glm::vec2 e0 = mid[i - 1] + half[i - 1] * s, e1 = mid[i] + half[i] * s;
      const glm::vec2 in0 = e0 - glm::normalize(half[i - 1]) * s * kLineWidth;
      const glm::vec2 in1 = e1 - glm::normalize(half[i]) * s * kLineWidth;
      m.Patch(e0, e1, in1, in0, kLineY, kLine);
    }
  }
  if (!mid.empty()) {
    // Closed off along the ring.
    const glm::vec2 a = mid.back() - half.back(), b = mid.back() + half.back();
    m.Patch(a, b, b + out * kLineWidth, a + out * kLineWidth, kLineY, kLine);
  }
}

void BuildRing(const levelfile::Roundabout& ring, size_t index, GameObject* parent) {
  RingMesh m(ring.centre);
  const float outer = ring.radius, island = ring.island;
  m.Band(island, outer, 0.0f, 360.0f, kRoadY, kAsphalt);
  // The edge lines: round the island, and along the outer kerb between the arms.
  m.Band(island + 0.15f, island + 0.15f + kLineWidth, 0.0f, 360.0f, kLineY, kLine);
  const std::vector<glm::vec2> spans = KerbSpans(ring);
  for (glm::vec2 s : spans)
    m.Band(outer - 0.15f - kLineWidth, outer - 0.15f, s.x, s.y, kLineY, kLine);
  // Every arm is a way in for the traffic driving its street towards the ring: a dashed
  // give-way line carries the outer edge line on across the entering half of its mouth.
  for (const levelfile::RingArm& a : ring.arms) {
    for (float t = 0.05f; t < 1.0f; t += 0.1f)
      m.Bar(outer - 0.5f, outer - 0.1f, a.bearing - a.mouth * t, a.mouth * 0.05f, kLineY, kLine);
    Splitter(m, ring.centre, outer, a);
  }
  if (ring.kerbs) {
    for (glm::vec2 s : spans) {
      m.Band(outer, outer + kKerbWidth, s.x, s.y, kKerbY, kKerb);
      m.Wall(outer, s.x, s.y, kRoadY, kKerbY, -1.0f, kKerb);
      if (ring.pavement > 0.0f) {
        const float back = outer + kKerbWidth + ring.pavement;
        m.Band(outer + kKerbWidth, back, s.x, s.y, kKerbY, kPavement);
        m.Wall(back, s.x, s.y, 0.0f, kKerbY, 1.0f, kPavement);
      }
    }
  }
  // The island: a kerb round grass, raised as the pavements are.
  m.Wall(island, 0.0f, 360.0f, kRoadY, kKerbY, 1.0f, kKerb);
  m.Band(island - kKerbWidth, island, 0.0f, 360.0f, kKerbY, kKerb);
  m.Band(0.0f, island - kKerbWidth, 0.0f, 360.0f, kKerbY + 0.01f, kGrass);

  GameObject* o = GameObject::Create("Roundabout:" + std::to_string(index), parent);
  auto& r = o->AddComponent<bl::MeshRenderer>(bl::gfx::Primitives::Shared(m.Take()));
  r.castShadows = false;

  // Wheels that cut the corner ride up onto the island.
  std::vector<glm::vec3> v{{ring.centre.x, kKerbY, ring.centre.y}};
  std::vector<int> tri;
  const int n = 48;
  for (int i = 0; i < n; ++i) {
    const float b = 360.0f * static_cast<float>(i) / static_cast<float>(n);
    v.push_back(m.At(island, b, kKerbY));
    v.push_back(m.At(island + 0.05f, b, 0.0f));
  }
  for (int i = 0; i < n; ++i) {
    const int a = 1 + 2 * i, b = 1 + 2 * ((i + 1) % n);
    tri.insert(tri.end(), {0, b, a, a, b, a + 1, b, b + 1, a + 1});
  }
  GameObject* ground = GameObject::Create("Island", o);
  ground->setTag("ground");
  ground->AddComponent<bl::MeshCollider>().SetMesh(v, tri);

  // Trees on the grass: one in the middle, more round it on a big island.
  levelfile::Prop tree;
  tree.kind = levelfile::PropKind::Tree;
  std::vector<glm::vec2> spots{ring.centre};
  if (island > 9.0f)
    for (float b : {30.0f, 150.0f, 270.0f})
      spots.push_back(ring.centre + Bearing(b) * (island * 0.55f));
  for (glm::vec2 p : spots) {
    tree.spot.position = {p.x, kKerbY, p.y};
    BuildProp(tree, o);
  }
}

// Where the right-hand lane of a street crosses a ring's outer kerb, walking in from `from`.
glm::vec2 WayIn(const levelfile::Street& s, float from, glm::vec2 centre, float outer) {
  const float lane = s.RightLaneOffset();
  for (float d = from; d < s.length(); d += 0.25f) {
    const glm::vec3 q = s.Point(d, lane);
    if (glm::length(glm::vec2(q.x, q.z) - centre) <= outer) return {q.x, q.z};
  }
  const glm::vec3 q = s.Point(s.length(), lane);
  return {q.x, q.z};
}

}  // namespace

void BuildRoundaboutGiveWay(const levelfile::LevelData& data, GameObject* parent) {
  if (data.traffic.empty()) return;
  const std::vector<levelfile::Roundabout> rings = levelfile::Roundabouts(data.streets);
  if (rings.empty()) return;
  GameObject* group = GameObject::Create("RingGiveWay", parent);
  for (size_t i = 0; i < rings.size(); ++i) {
    const levelfile::Roundabout& r = rings[i];
    GameObject* o = GameObject::Create("Ring:" + std::to_string(i), group);
    auto& g = o->AddComponent<RoundaboutGiveWay>();
    g.centre = {r.centre.x, 0.0f, r.centre.y};
    for (const levelfile::RingArm& a : r.arms) {
      const levelfile::Street& s = data.streets[a.street];
      const levelfile::RoadPiece& p = s.pieces[a.piece];
      // Every arm is a way in: for the street's own traffic, or for that driving it back.
      const glm::vec2 e = a.in ? WayIn(s, p.startDistance, r.centre, r.radius)
                               : WayIn(s.Reversed(a.piece), 0.0f, r.centre, r.radius);
      g.entries.push_back(e);
      if (a.in) g.lane = p.ringRadius + s.RightLaneOffset();
    }
  }
}

void BuildRoundabouts(const levelfile::LevelData& data, GameObject* streets) {
  const std::vector<levelfile::Roundabout> rings = levelfile::Roundabouts(data.streets);
  for (size_t i = 0; i < rings.size(); ++i) BuildRing(rings[i], i, streets);
}

}  // namespace world_build
