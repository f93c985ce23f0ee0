// A house's front is cut into wall and window panes lying in the face itself: every point of
// the front is covered once, the panes where they were asked for and in their colour.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/world/FacadeMesh.h"

namespace {

using world_build::FacadeMesh;
using world_build::Pane;

const glm::vec4 kWall{0.8f, 0.7f, 0.6f, 1.0f}, kGlass{0.2f, 0.3f, 0.4f, 1.0f};

struct Front {
  float area = 0.0f, glass = 0.0f;  // in square metres of the wall
  bool sideways = false;            // a front triangle not in the face or not facing out
};

// The triangles facing +z on the box's front, measured in the wall's metres.
Front FrontOf(const bl::gfx::MeshData& m, glm::vec3 size) {
  Front f;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    if (m.normals[a].z < 0.5f) continue;
    const glm::vec3 p = m.positions[a] * size, q = m.positions[b] * size, r = m.positions[c] * size;
    if (std::abs(m.positions[a].z - 0.5f) > 1e-6f) f.sideways = true;
    const float area = 0.5f * glm::length(glm::cross(q - p, r - p));
    f.area += area;
    if (m.colors[a] == kGlass) f.glass += area;
  }
  return f;
}

TEST(FacadeMeshTest, TheFrontIsCoveredOnceWithThePanesWhereAsked) {
  const glm::vec3 size{10.0f, 9.6f, 8.0f};
  struct Case {
    const char* what;
    std::vector<Pane> panes;
    float glass;  // square metres of glass expected
  };
  const Case cases[] = {
      {"a plain wall", {}, 0.0f},
      {"one band of windows", {{8.4f, 1.06f, 2.46f, kGlass}}, 8.4f * 1.4f},
      {"three bands, given out of order",
       {{8.4f, 7.46f, 8.86f, kGlass}, {8.4f, 1.06f, 2.46f, kGlass}, {8.4f, 4.26f, 5.66f, kGlass}},
       3 * 8.4f * 1.4f},
      {"a pane wider than the wall is cut to it", {{14.0f, 1.0f, 2.0f, kGlass}}, 10.0f},
      {"a pane above the roof is cut at the top", {{8.0f, 9.0f, 11.0f, kGlass}}, 8.0f * 0.6f},
      {"a pane of no width leaves the wall whole", {{-2.0f, 1.0f, 2.0f, kGlass}}, 0.0f},
      {"overlapping panes: the upper starts where the lower ends",
       {{4.0f, 1.0f, 3.0f, kGlass}, {4.0f, 2.0f, 4.0f, kGlass}},
       4.0f * 2.0f + 4.0f * 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Front f = FrontOf(FacadeMesh(size, kWall, c.panes), size);
    EXPECT_FALSE(f.sideways);
    EXPECT_NEAR(f.area, size.x * size.y, 1e-3f) << "the whole front, nothing twice";
    EXPECT_NEAR(f.glass, c.glass, 1e-3f);
  }
}

}  // namespace
