/*
 * Checks, measures and joins meshes held as parallel arrays, where one index picks a vertex's
 * position, normal and, if there are any, colour. Append keeps the arrays in step as meshes are
 * put together; Validate then tells whether the result can be drawn.
 */
#include "platform/render/MeshData.h"

#include <algorithm>
#include <cmath>

namespace bl::gfx {

std::string MeshData::Validate() const {
  if (positions.empty() || indices.empty()) return "the mesh has no triangles";
  if (normals.size() != positions.size())
    return "the mesh has " + std::to_string(normals.size()) + " normals for " +
           std::to_string(positions.size()) + " positions";
  if (!colors.empty() && colors.size() != positions.size())
    return "the mesh has " + std::to_string(colors.size()) + " colours for " +
           std::to_string(positions.size()) + " positions";
  if (indices.size() % 3 != 0)
    return "the mesh's index count " + std::to_string(indices.size()) + " is not a multiple of 3";
  // The test for empty indices above guarantees max_element something to point at. With 4
  // positions the highest index allowed is 3.
  const auto worst = *std::max_element(indices.begin(), indices.end());
  if (worst >= positions.size())
    return "the mesh's index " + std::to_string(worst) + " is past its " +
           std::to_string(positions.size()) + " vertices";
  for (const auto& p : positions)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      return "the mesh has a position that is not a finite number";
  return "";
}

glm::vec4 MeshData::BoundingSphere() const {
  if (positions.empty()) return glm::vec4(0.0f);
  glm::vec3 lo = positions[0], hi = positions[0];
  for (const auto& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The middle of the bounding box, with the farthest vertex setting the radius: it holds every
  // vertex but need not be the smallest such sphere.
  const glm::vec3 c = (lo + hi) * 0.5f;
  float r2 = 0.0f;
  for (const auto& p : positions) {
    const glm::vec3 d = p - c;
    r2 = std::max(r2, glm::dot(d, d));
  }
  return glm::vec4(c, std::sqrt(r2));
}

void MeshData::Append(const MeshData& other, const glm::vec3& offset, const glm::vec4& color) {
  const auto base = static_cast<uint32_t>(positions.size());
  // Colours stay empty, meaning white, until either mesh has some or the tint is not white; then
  // the vertices already here are filled up with white.
  const bool hadColors = !colors.empty() || color != glm::vec4(1.0f) || !other.colors.empty();
  if (hadColors && colors.size() < positions.size())
    colors.resize(positions.size(), glm::vec4(1.0f));
  for (size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(other.positions[i] + offset);
    normals.push_back(i < other.normals.size() ? other.normals[i] : glm::vec3(0, 1, 0));
    if (hadColors)
      colors.push_back((other.colors.empty() ? glm::vec4(1.0f) : other.colors[i]) * color);
  }
  // Moves the indices past the vertices already here: after 4 of them, 0, 1, 2 become 4, 5, 6.
  for (auto i : other.indices) indices.push_back(base + i);
}

}  // namespace bl::gfx
