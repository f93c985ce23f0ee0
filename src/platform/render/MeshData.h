#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace bl::gfx {

// Geometry on the CPU side: what game code builds and the renderer uploads. For each
// triangle a, b, c the cross product (b - a) x (c - a) points out of the front face (in the
// game's left-handed axes that face looks clockwise to a viewer in front of it).
struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colors;  // per vertex, multiplied by the draw colour; empty = white
  std::vector<uint32_t> indices;  // three per triangle

  // "" when the mesh can be drawn, else what is wrong with it.
  std::string Validate() const;
  // Sphere around every vertex: centre (xyz) and radius (w).
  glm::vec4 BoundingSphere() const;
  // Appends another mesh, moved by offset and tinted by color.
  void Append(const MeshData& other, const glm::vec3& offset = glm::vec3(0.0f),
              const glm::vec4& color = glm::vec4(1.0f));
};

}  // namespace bl::gfx
