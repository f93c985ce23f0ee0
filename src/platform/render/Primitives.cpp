/*
 * Builds the built-in shapes as indexed triangle lists in memory. Box, Plane and RoadStrip go
 * through AddQuad, which corrects the winding from the normal; Cylinder and Sphere order their
 * indices themselves. Either way (b - a) x (c - a) must face outward, because the renderer culls
 * by it. Only RoadStrip fills the vertex colours.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace bl::gfx {
namespace {

// Adds a flat quad a, b, c, d (in order around it) facing n, split into two triangles.
void AddQuad(MeshData& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
             const glm::vec3& d, const glm::vec3& n, const glm::vec4* color = nullptr) {
  // Indices count from the vertices already in the mesh, so a second quad starts at 4. Corners are
  // not shared between quads, which keeps each face's normal flat.
  const auto base = static_cast<uint32_t>(m.positions.size());
  for (const auto& p : {a, b, c, d}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    // colors stays parallel to positions only if all quads of a mesh pass a colour or none do.
    if (color) m.colors.push_back(*color);
  }
  // Keep (b - a) x (c - a) along n whichever way the corners were listed.
  const bool flip = glm::dot(glm::cross(b - a, c - a), n) < 0.0f;
  const uint32_t i[6] = {0, 1, 2, 0, 2, 3};
  for (int k = 0; k < 6; k += 3) {
    m.indices.push_back(base + i[k]);
    // Flipping swaps the last two corners: 0,1,2 and 0,2,3 become 0,2,1 and 0,3,2.
    m.indices.push_back(base + (flip ? i[k + 2] : i[k + 1]));
    m.indices.push_back(base + (flip ? i[k + 1] : i[k + 2]));
  }
}

}  // namespace

MeshData Primitives::Box() {
  MeshData m;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (int sign = -1; sign <= 1; sign += 2) {
      glm::vec3 n(0.0f);
      n[axis] = static_cast<float>(sign);
      // The other two axes in cyclic order, so u x v points along +axis; on the negative faces
      // AddQuad flips the winding.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      glm::vec3 c[4];
      const float su[4] = {-h, h, h, -h}, sv[4] = {-h, -h, h, h};
      for (int k = 0; k < 4; ++k) {
        c[k] = n * h;
        c[k][u] = su[k];
        c[k][v] = sv[k];
      }
      AddQuad(m, c[0], c[1], c[2], c[3], n);
    }
  }
  return m;
}

MeshData Primitives::Cylinder(int segments) {
  segments = std::max(segments, 3);
  MeshData m;
  const float r = 0.5f, h = 0.5f;
  const float step = glm::two_pi<float>() / static_cast<float>(segments);
  // Side: a ring of quads with smooth normals.
  const auto sideBase = static_cast<uint32_t>(m.positions.size());
  // One extra column repeats the first position at the full turn, so the quads below need no
  // wrap-around: 16 segments give 17 columns.
  for (int i = 0; i <= segments; ++i) {
    const float a = step * static_cast<float>(i);
    const glm::vec3 n(std::sin(a), 0.0f, std::cos(a));
    m.positions.push_back(glm::vec3(n.x * r, -h, n.z * r));
    m.normals.push_back(n);
    m.positions.push_back(glm::vec3(n.x * r, h, n.z * r));
    m.normals.push_back(n);
  }
  for (int i = 0; i < segments; ++i) {
    // Columns are stored bottom then top, two vertices each: quad 1 uses 2, 3, 4 and 5.
    const uint32_t b0 = sideBase + 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    m.indices.insert(m.indices.end(), {b0, b1, t0, b1, t1, t0});
  }
  // Caps: fans around a centre vertex.
  for (int sign = -1; sign <= 1; sign += 2) {
    // The caps repeat the rim positions because their normals point along Y, not outward like the
    // side's.
    const glm::vec3 n(0.0f, static_cast<float>(sign), 0.0f);
    const auto centre = static_cast<uint32_t>(m.positions.size());
    m.positions.push_back(n * h);
    m.normals.push_back(n);
    for (int i = 0; i <= segments; ++i) {
      const float a = step * static_cast<float>(i);
      m.positions.push_back(glm::vec3(std::sin(a) * r, n.y * h, std::cos(a) * r));
      m.normals.push_back(n);
    }
    for (int i = 0; i < segments; ++i) {
      const uint32_t a = centre + 1 + i, b = a + 1;
      // The rim runs from +Z towards +X, so centre, a, b faces up; the bottom cap swaps a and b to
      // face down.
      if (sign > 0)
        m.indices.insert(m.indices.end(), {centre, a, b});
      else
        m.indices.insert(m.indices.end(), {centre, b, a});
    }
  }
  return m;
}

// A grid of rings + 1 rows from the top pole down, each with segments + 1 vertices so the seam
// needs no wrap. The defaults give 11 x 17 = 187 vertices.
MeshData Primitives::Sphere(int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  MeshData m;
  for (int y = 0; y <= rings; ++y) {
    const float polar = glm::pi<float>() * static_cast<float>(y) / static_cast<float>(rings);
    for (int x = 0; x <= segments; ++x) {
      const float az = glm::two_pi<float>() * static_cast<float>(x) / static_cast<float>(segments);
      const glm::vec3 n(std::sin(polar) * std::sin(az), std::cos(polar),
                        std::sin(polar) * std::cos(az));
      m.positions.push_back(n * 0.5f);
      m.normals.push_back(n);
    }
  }
  const int row = segments + 1;
  for (int y = 0; y < rings; ++y) {
    for (int x = 0; x < segments; ++x) {
      // a and b lie on row y, with c and d below them. With 16 segments, cell x = 2, y = 1 has
      // corners 19, 20, 36 and 37.
      const uint32_t a = y * row + x, b = a + 1, c = a + row, d = c + 1;
      // Skip the zero-area triangles at the poles.
      if (y != 0) m.indices.insert(m.indices.end(), {a, c, b});
      if (y != rings - 1) m.indices.insert(m.indices.end(), {b, c, d});
    }
  }
  return m;
}

MeshData Primitives::Plane() {
  MeshData m;
  const glm::vec3 n(0, 1, 0);
  // Listed this way the corners wind towards -Y; AddQuad flips them to face up.
  AddQuad(m, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, n);
  return m;
}

// Lays bands side by side at y = 0 without overlap, so no two surfaces fight for depth, while x
// walks from the left edge to the right. With the defaults the total is 7 + 2 * 0.45 = 7.9 m, from
// -3.95 to 3.95.
MeshData Primitives::RoadStrip(const RoadStripOptions& o) {
  MeshData m;
  const int lanes = std::max(o.lanes, 1);
  const float lanesWidth = static_cast<float>(lanes) * o.laneWidth;
  const float total = lanesWidth + 2.0f * (o.margin + o.lineWidth);
  const float z0 = -o.length * 0.5f, z1 = o.length * 0.5f;
  const glm::vec3 n(0, 1, 0);
  auto band = [&](float xa, float xb, float za, float zb, const glm::vec4& c) {
    // Drops empty bands, such as a margin of 0 or the gap after a dash that reaches the end.
    if (xb - xa <= 0.0f || zb - za <= 0.0f) return;
    AddQuad(m, {xa, 0, za}, {xb, 0, za}, {xb, 0, zb}, {xa, 0, zb}, n, &c);
  };
  // Across the road, left to right: margin, edge line, lanes with dividers, edge line, margin.
  float x = -total * 0.5f;
  band(x, x + o.margin, z0, z1, o.asphalt);
  x += o.margin;
  band(x, x + o.lineWidth, z0, z1, o.marking);
  x += o.lineWidth;
  const float period = o.dashLength + o.gapLength;
  for (int lane = 0; lane < lanes; ++lane) {
    const bool divider = lane + 1 < lanes;
    // A divider takes half its width from the lane on each side, so it is centred on the boundary:
    // by default the first lane ends at -0.075 and the second starts at 0.075.
    const float laneEnd = x + o.laneWidth - (divider ? o.lineWidth * 0.5f : 0.0f);
    const float laneStart = x + (lane > 0 ? o.lineWidth * 0.5f : 0.0f);
    band(laneStart, laneEnd, z0, z1, o.asphalt);
    if (divider) {
      const float dx0 = laneEnd, dx1 = laneEnd + o.lineWidth;
      // Dashes from the strip's start so consecutive strips continue the pattern.
      for (float z = z0; z < z1 && period > 0.0f; z += period) {
        const float dashEnd = std::min(z + o.dashLength, z1);
        band(dx0, dx1, z, dashEnd, o.marking);
        band(dx0, dx1, dashEnd, std::min(z + period, z1), o.asphalt);
      }
      // With no dash pattern to repeat, the divider is a solid line.
      if (period <= 0.0f) band(dx0, dx1, z0, z1, o.marking);
    }
    x += o.laneWidth;
  }
  band(x, x + o.lineWidth, z0, z1, o.marking);
  x += o.lineWidth;
  band(x, x + o.margin, z0, z1, o.asphalt);
  return m;
}

MeshData Primitives::Builtin(BuiltinMesh kind) {
  switch (kind) {
    case BuiltinMesh::Box:
      return Box();
    case BuiltinMesh::Cylinder:
      return Cylinder();
    case BuiltinMesh::Sphere:
      return Sphere();
    case BuiltinMesh::Plane:
      return Plane();
    case BuiltinMesh::RoadStrip:
      return RoadStrip();
  }
  // Reached only by a value outside the enum.
  return Box();
}

// Each call makes a new pointer, and Renderer::MeshFor looks meshes up by pointer, so keep the
// result rather than calling this every frame.
std::shared_ptr<const MeshData> Primitives::Shared(MeshData mesh) {
  return std::make_shared<const MeshData>(std::move(mesh));
}

}  // namespace bl::gfx
