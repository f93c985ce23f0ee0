/*
 * Checks geometry in plain memory, with no device or frame: built-in meshes, mesh validation and
 * merging, fill polygons and quad placement. Shapes are mostly judged by measured quantities such
 * as bounds, area and facing and not by lists of vertices, so a mesh may be split into other
 * triangles and still pass. Each test builds its own data, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/MeshData.h"
#include "platform/render/Primitives.h"
#include "platform/render/QuadGeometry.h"

namespace bl::gfx {
namespace {

// Sums the cross products of neighbouring points and halves the result. The modulo closes the
// outline from the last point to the first, abs makes the winding irrelevant, and a shape with no
// points gives 0. The unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, so its area
// is 1.
float PolygonArea(const FillShape& p) {
  float a = 0.0f;
  for (int i = 0; i < p.count; ++i) {
    const auto& u = p.points[i];
    const auto& v = p.points[(i + 1) % p.count];
    a += u.x * v.y - v.x * u.y;
  }
  return std::abs(a) * 0.5f;
}

TEST(PrimitivesTest, EveryBuiltinIsValidFacesOutAndHasItsDocumentedSize) {
  struct Case {
    BuiltinMesh kind;
    glm::vec3 lo, hi;
  };
  const Case cases[] = {
      {BuiltinMesh::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {BuiltinMesh::Cylinder, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {BuiltinMesh::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {BuiltinMesh::Plane, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
      {BuiltinMesh::RoadStrip, {-3.95f, 0.0f, -5.0f}, {3.95f, 0.0f, 5.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const MeshData m = Primitives::Builtin(c.kind);
    // This has to stop the test on failure, because the loops below use the mesh's indices
    // unchecked.
    ASSERT_EQ(m.Validate(), "");
    // The bounds start inside out, so the first vertex replaces both.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& p : m.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    EXPECT_LT(glm::length(lo - c.lo), 1e-3f);
    EXPECT_LT(glm::length(hi - c.hi), 1e-3f);
    for (const auto& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    // Every triangle's front face is the side its vertex normals point to (culling and
    // lighting both rely on it).
    int wrong = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      const auto i0 = m.indices[t], i1 = m.indices[t + 1], i2 = m.indices[t + 2];
      // The cross product of two edges points out of the front face, and its length is twice the
      // triangle's area.
      const glm::vec3 face =
          glm::cross(m.positions[i1] - m.positions[i0], m.positions[i2] - m.positions[i0]);
      // Zero counts as wrong too, which also catches triangles with no area, as their cross
      // product is zero.
      if (glm::dot(face, m.normals[i0] + m.normals[i1] + m.normals[i2]) <= 0.0f) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(PrimitivesTest, RoadStripHasLaneMarkingsThatTileEndToEnd) {
  RoadStripOptions o;
  const MeshData m = Primitives::RoadStrip(o);
  ASSERT_EQ(m.colors.size(), m.positions.size());
  // Marking area: two edge lines plus dashes of 3 m in every 5 m of the divider.
  float marking = 0.0f, asphalt = 0.0f;
  // Sorts the area by colour, taking each triangle's colour from its first vertex. This works as
  // long as no triangle mixes marking and asphalt.
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const auto& a = m.positions[m.indices[t]];
    const float area = 0.5f * glm::length(glm::cross(m.positions[m.indices[t + 1]] - a,
                                                     m.positions[m.indices[t + 2]] - a));
    (m.colors[m.indices[t]] == o.marking ? marking : asphalt) += area;
  }
  const float expected = 2 * o.lineWidth * o.length + o.lineWidth * o.length * 3.0f / 5.0f;
  EXPECT_NEAR(marking, expected, 1e-3f);
  // Across the strip lie two lanes and, on either side, one line and one margin. Markings laid
  // over asphalt, or a gap between the two, would change this sum even with the marking area
  // right.
  EXPECT_NEAR(marking + asphalt, (2 * o.laneWidth + 2 * (o.margin + o.lineWidth)) * o.length,
              1e-3f);
  // The divider is marked at the strip's start and end alike, so strips continue the dash.
  auto markedAt = [&](float z) {
    // Tests the bounding box of each marking triangle, not the triangle itself, which is enough
    // for dashes that run straight along z. Asking for x = 0 inside the box picks the divider and
    // passes over the edge lines.
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      if (m.colors[m.indices[t]] != o.marking) continue;
      glm::vec3 lo(1e9f), hi(-1e9f);
      for (int k = 0; k < 3; ++k) {
        lo = glm::min(lo, m.positions[m.indices[t + k]]);
        hi = glm::max(hi, m.positions[m.indices[t + k]]);
      }
      if (lo.x <= 0.0f && hi.x >= 0.0f && lo.z <= z && hi.z >= z) return true;
    }
    return false;
  };
  // The two marked points are 5 m apart, one full dash period, and the unmarked one lies between
  // them.
  EXPECT_TRUE(markedAt(-4.9f));
  EXPECT_FALSE(markedAt(-1.5f)) << "gap between dashes";
  EXPECT_TRUE(markedAt(0.1f));
}

TEST(MeshDataTest, ValidateNamesWhatIsWrong) {
  MeshData good = Primitives::Box();
  struct Case {
    const char* what;
    void (*breakIt)(MeshData&);
  };
  // Each row breaks one rule and gives words that the message must contain. The lambdas capture
  // nothing, which is what lets them turn into plain function pointers.
  const Case cases[] = {
      {"no triangles", [](MeshData& m) { m.indices.clear(); }},
      {"normals", [](MeshData& m) { m.normals.pop_back(); }},
      {"colours", [](MeshData& m) { m.colors.assign(3, glm::vec4(1)); }},
      {"multiple of 3", [](MeshData& m) { m.indices.pop_back(); }},
      {"past its", [](MeshData& m) { m.indices[4] = 9999; }},
      {"finite", [](MeshData& m) { m.positions[0].x = NAN; }},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so a message can come only from that case's own damage.
    MeshData m = good;
    c.breakIt(m);
    EXPECT_NE(m.Validate().find(c.what), std::string::npos) << m.Validate();
  }
  MeshData merged;
  merged.Append(good, {2, 0, 0}, {1, 0, 0, 1});
  // No colour is given here, yet the merged mesh already has colours from the first part. It must
  // still end up with one per vertex, or Validate would complain about them.
  merged.Append(good);
  EXPECT_EQ(merged.Validate(), "");
  EXPECT_EQ(merged.colors.size(), merged.positions.size());
  const glm::vec4 s = merged.BoundingSphere();
  // The boxes are centred at x = 2 and x = 0 and together span -0.5 to 2.5, so the middle is 1.
  // The farthest corner is 1.5, 0.5 and 0.5 away, which needs a radius of about 1.658; a larger
  // one is accepted.
  EXPECT_NEAR(s.x, 1.0f, 1e-5f);
  EXPECT_GE(s.w, std::sqrt(1.5f * 1.5f + 0.5f * 0.5f * 2) - 1e-4f);
}

TEST(QuadGeometryTest, FillPolygonsCoverTheFillAmountOfTheRect) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
  };
  const Case cases[] = {
      {FillMethod::Radial360, FillOrigin::Default, true, 0.1f},
      {FillMethod::Radial360, FillOrigin::Default, true, 0.25f},
      {FillMethod::Radial360, FillOrigin::Default, true, 0.6f},
      {FillMethod::Radial360, FillOrigin::Left, false, 0.9f},
      {FillMethod::Radial360, FillOrigin::Bottom, true, 0.375f},
      {FillMethod::Horizontal, FillOrigin::Right, true, 0.45f},
      {FillMethod::Vertical, FillOrigin::Default, true, 0.8f},
  };
  for (const auto& c : cases) {
    QuadStyle s;
    s.fill = c.method;
    s.fillOrigin = c.origin;
    s.fillClockwise = c.clockwise;
    s.fillAmount = c.amount;
    const auto poly = QuadGeometry::FillPolygon(s);
    // Radial fills of a square sweep area in proportion to angle only at multiples of 1/8.
    const float tolerance = c.method == FillMethod::Radial360 ? 0.04f : 1e-5f;
    // The polygon lies in a unit square, so its area can be compared with the amount directly. A
    // tenth of a turn is 36 degrees, and the triangle it sweeps has the area 0.5 * 0.5 * 0.5 *
    // tan(36) = 0.091 and not 0.1, hence the wider radial tolerance.
    EXPECT_NEAR(PolygonArea(poly), c.amount, tolerance) << int(c.method) << " " << c.amount;
  }
  QuadStyle eighth;
  eighth.fill = FillMethod::Radial360;
  eighth.fillAmount = 0.125f;
  const auto p = QuadGeometry::FillPolygon(eighth);
  EXPECT_NEAR(PolygonArea(p), 0.125f, 1e-5f);
  // From the top, clockwise: the eighth ends in the top-right corner (y down).
  EXPECT_LT(glm::length(p.points[p.count - 1] - glm::vec2(1.0f, 0.0f)), 1e-5f);
  QuadStyle over;
  over.fill = FillMethod::Horizontal;
  over.fillAmount = 7.0f;
  EXPECT_NEAR(PolygonArea(QuadGeometry::FillPolygon(over)), 1.0f, 1e-6f) << "kept within 0..1";
  over.fill = FillMethod::Radial360;
  // Comparisons with NaN are false, so it can slip through an ordinary range check and needs a
  // case of its own.
  over.fillAmount = NAN;
  EXPECT_EQ(QuadGeometry::FillPolygon(over).count, 0) << "not a number draws nothing";
}

TEST(QuadGeometryTest, PlacementTurnsAboutThePivotAndMapsUvs) {
  const Placement2D p = QuadGeometry::Place(Rect2D{{10, 20}, {40, 10}, {0.0f, 0.0f}, 90.0f});
  // Clockwise on a y-down screen: the right edge swings down.
  const glm::vec2 right = QuadGeometry::ToScreen(p, {40, 0});
  // The pivot is the top-left corner, at (10, 20). The offset (40, 0) turns into (0, 40), which
  // gives (10, 60).
  EXPECT_NEAR(right.x, 10.0f, 1e-4f);
  EXPECT_NEAR(right.y, 60.0f, 1e-4f);
  std::vector<Vertex2D> v;
  QuadStyle s;
  // The four numbers are two corners, (0.5, 0) and (1, 0.5), not a corner and a size. Over the 8
  // pixel width u goes from 0.5 to 1, that is 0.5 + x / 16.
  s.uvRect = {0.5f, 0.0f, 1.0f, 0.5f};
  EXPECT_EQ(QuadGeometry::Append(QuadGeometry::Place(Rect2D{{0, 0}, {8, 8}}), s,
                                 QuadGeometry::kSprite, v),
            2);
  for (const auto& x : v) {
    EXPECT_NEAR(x.uv.x, 0.5f + x.position.x / 16.0f, 1e-6f);
    EXPECT_NEAR(x.uv.y, x.position.y / 16.0f, 1e-6f);
  }
  // A rect of zero width reports 0, against 2 for the full rect above.
  EXPECT_EQ(QuadGeometry::Append(QuadGeometry::Place(Rect2D{{0, 0}, {0, 8}}), s, 0, v), 0);
}

}  // namespace
}  // namespace bl::gfx
