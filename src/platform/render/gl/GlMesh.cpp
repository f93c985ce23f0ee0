/*
 * Turns mesh data into two sets of GPU buffers: packed position, normal and colour for lit
 * drawing, and welded positions alone for depth. Both keep the same triangles in the same order.
 * Instance attributes are enabled here but get their pointers at draw time, since those depend on
 * where a run's instances lie. The object names are plain integers with no destructor behind them,
 * so the owner must call Release while the GL context is current.
 */
#include "platform/render/gl/GlMesh.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace bl::gfx {
namespace {

// 28 bytes without padding; Upload takes its stride and attribute offsets from this layout.
struct PackedVertex {
  float position[3];
  float normal[3];
  uint8_t color[4];
};

uint8_t ToByte(float v) {
  // Adding 0.5 rounds to nearest: 0.5 becomes 128, where plain truncation would give 127.
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// Validation comes before any GL object is made, so a rejected mesh leaves this object as it was.
// The vertex loop needs a normal for each position.
bool GlMesh::Upload(const MeshData& mesh, std::string* error) {
  const std::string why = mesh.Validate();
  if (!why.empty()) {
    if (error) *error = why;
    return false;
  }
  std::vector<PackedVertex> verts(mesh.positions.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    const auto& p = mesh.positions[i];
    const auto& n = mesh.normals[i];
    // Colours are optional; white leaves the instance tint unchanged when the shader multiplies
    // the two.
    const glm::vec4 c = mesh.colors.empty() ? glm::vec4(1.0f) : mesh.colors[i];
    verts[i] = {
        {p.x, p.y, p.z}, {n.x, n.y, n.z}, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}};
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(PackedVertex)),
               verts.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
                        reinterpret_cast<void*>(offsetof(PackedVertex, position)));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
                        reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(PackedVertex),
                        reinterpret_cast<void*>(offsetof(PackedVertex, color)));
  // The four matrix columns and the tint advance once per instance, not per vertex.
  for (GLuint a = kModel; a <= kTint; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  // The index buffer binding is stored in the vertex array, so it must be made while vao_ is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  indexCount_ = static_cast<GLsizei>(mesh.indices.size());
  sphere_ = mesh.BoundingSphere();

  // Weld equal positions (faces of a box share corners but not normals).
  auto key = [](const glm::vec3& p) {
    // Hashes the raw bits, so 0.0 and -0.0 get different keys and stay separate although they
    // compare equal.
    uint32_t b[3];
    std::memcpy(b, &p, sizeof b);
    return (static_cast<uint64_t>(b[0]) * 73856093u) ^ (static_cast<uint64_t>(b[1]) * 19349663u) ^
           (static_cast<uint64_t>(b[2]) * 83492791u);
  };
  std::unordered_multimap<uint64_t, uint32_t> seen;
  std::vector<glm::vec3> welded;
  std::vector<uint32_t> remap(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3& p = mesh.positions[i];
    const uint64_t k = key(p);
    uint32_t found = UINT32_MAX;
    // Different positions can share a key, so the stored position decides the match.
    for (auto [it, end] = seen.equal_range(k); it != end; ++it)
      if (welded[it->second] == p) found = it->second;
    if (found == UINT32_MAX) {
      found = static_cast<uint32_t>(welded.size());
      welded.push_back(p);
      seen.emplace(k, found);
    }
    remap[i] = found;
  }
  std::vector<uint32_t> depthIndices(mesh.indices.size());
  // The index count stays the same: a box with 24 vertices and 36 indices keeps its 36 indices,
  // now into 8 corners.
  for (size_t i = 0; i < depthIndices.size(); ++i) depthIndices[i] = remap[mesh.indices[i]];
  glGenVertexArrays(1, &depthVao_);
  glGenBuffers(1, &depthVbo_);
  glGenBuffers(1, &depthIbo_);
  glBindVertexArray(depthVao_);
  glBindBuffer(GL_ARRAY_BUFFER, depthVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(welded.size() * sizeof(glm::vec3)),
               welded.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
  // Stops before kTint, as the depth shader reads no colour.
  for (GLuint a = kModel; a < kTint; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, depthIbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(depthIndices.size() * sizeof(uint32_t)), depthIndices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  depthIndexCount_ = static_cast<GLsizei>(depthIndices.size());
  return true;
}

void GlMesh::Release() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (depthVao_) glDeleteVertexArrays(1, &depthVao_);
  if (depthVbo_) glDeleteBuffers(1, &depthVbo_);
  if (depthIbo_) glDeleteBuffers(1, &depthIbo_);
  // Zeroed names make live() false and let a second Release do nothing.
  vao_ = vbo_ = ibo_ = depthVao_ = depthVbo_ = depthIbo_ = 0;
  indexCount_ = depthIndexCount_ = 0;
}

}  // namespace bl::gfx
