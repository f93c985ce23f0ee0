/*
 * Draws many mesh instances in few calls, either lit or into a depth map. Both ways copy the
 * instances named by order into one shared buffer, then walk order and issue an instanced draw for
 * each stretch of equal meshes. Upload must run before DrawRuns: it lays the data out in that
 * order and leaves the buffer bound for the attribute pointers. For shadows to line up, the depth
 * draw and the lit draw need the same light matrix. Framebuffer, viewport, depth and blend state
 * are the caller's to set.
 */
#include "platform/render/gl/MeshPass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace bl::gfx {
namespace {

// Both lit programs are made from these sources: with SHADOWS 1 the fragment shader reads the
// shadow map, with 0 it has no lookup at all (on a software rasteriser a branch around the
// lookup still pays for it, so the variant without it is a program of its own).
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aM0;
layout(location = 4) in vec4 aM1;
layout(location = 5) in vec4 aM2;
layout(location = 6) in vec4 aM3;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;  // world to shadow-map texture space (0..1), orthographic
uniform float uNormalOffset;
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec2 uFog;  // start, 1 / (end - start); 0, 0 without fog
out vec4 vLit;      // the colour in ambient and sun light, alpha the surface's
out float vFog;     // fog's share before the clamp: affine in world space
#if SHADOWS
out vec3 vSun;      // the part of vLit the sun gives, which a shadow takes away
out vec3 vShadow;
out float vDepth;
#endif
void main() {
  // Columns of an affine world matrix; their w carries 1 / squared scale of that axis (set
  // on the CPU), which makes the normal's inverse-transpose a scaled copy of the same columns.
  vec3 p = aM0.xyz * aPos.x + aM1.xyz * aPos.y + aM2.xyz * aPos.z + aM3.xyz;
  vec3 n = aM0.xyz * (aNormal.x * aM0.w) + aM1.xyz * (aNormal.y * aM1.w) +
           aM2.xyz * (aNormal.z * aM2.w);
  n *= inversesqrt(max(dot(n, n), 1e-24));
  // Lit per vertex: exact on the flat faces and flat colours most shapes have, and on a
  // software rasteriser every value carried to the pixels and worked on there costs.
  vec4 c = aColor * aTint;
  vec3 sun = c.rgb * uLightColor * max(dot(n, uToLight), 0.0);
  vLit = vec4(c.rgb * uAmbient + sun, c.a);
  // Depth along the view axis is affine in world space, so it interpolates exactly even
  // across a huge ground triangle (a per-vertex distance would not).
  float depth = dot(p - uCameraPos, uCameraForward);
  vFog = (depth - uFog.x) * uFog.y;
#if SHADOWS
  vSun = sun;
  vDepth = depth;
  vShadow = (uShadowMatrix * vec4(p + n * uNormalOffset, 1.0)).xyz;
#endif
  gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// A shadow takes away the sun's share only, so ambient light remains. It fades over the last fifth
// of the shadow distance: with 80, from depth 64 to 80. Points outside the map count as lit, and
// surfaces the sun does not reach skip the lookup.
const char* kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec4 vLit;
in float vFog;
#if SHADOWS
in vec3 vSun;
in vec3 vShadow;
in float vDepth;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowDistance;
#endif
uniform vec3 uFogColor;
uniform float uFogThins;  // 1: fog also thins the alpha (shadow patches fade with distance)
out vec4 outColor;

#if SHADOWS
// One hardware-filtered lookup: linear filtering of a compare texture blends four depth
// tests, which softens the edge enough at these map sizes.
float Lit() {
  vec3 p = vShadow;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  return texture(uShadowMap, p);
}
#endif

void main() {
  vec3 c = vLit.rgb;
#if SHADOWS
  if (uShadowStrength > 0.0 && dot(vSun, vSun) > 0.0) {
    float fade = smoothstep(0.8 * uShadowDistance, uShadowDistance, vDepth);
    c -= vSun * (uShadowStrength * (1.0 - Lit()) * (1.0 - fade));
  }
#endif
  float f = clamp(vFog, 0.0, 1.0);
  outColor = vec4(mix(c, uFogColor, f), vLit.a * (1.0 - f * uFogThins));
}
)";

// Builds the world position from the xyz of the columns, since their w holds 1 / squared scale and
// would spoil a plain matrix product. The slots match GlMesh::kPosition and the four from kModel.
const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 3) in vec4 aM0;
layout(location = 4) in vec4 aM1;
layout(location = 5) in vec4 aM2;
layout(location = 6) in vec4 aM3;
uniform mat4 uLightViewProj;
void main() {
  gl_Position = uLightViewProj * vec4(aM0.xyz * aPos.x + aM1.xyz * aPos.y + aM2.xyz * aPos.z +
                                      aM3.xyz, 1.0);
}
)";

// Depth is written without any shader output, but GLES does not link a program that lacks a
// fragment shader.
const char* kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

}  // namespace

bool MeshPass::LitProgram::Make(bool shadows, std::string* error) {
  // #version must come first in the source, so the shared text leaves it out and gets it here. The
  // newline that opens each shared source ends the #define line.
  const std::string head = std::string("#version 300 es\n#define SHADOWS ") + (shadows ? "1" : "0");
  program = GlProgram((head + kLitVertex).c_str(), (head + kLitFragment).c_str());
  if (!program.ok()) {
    if (error) *error = "mesh shaders: " + program.error();
    return false;
  }
  // A uniform the variant does not use gives -1, and GL ignores values set there, so one list
  // serves both variants.
  viewProj = program.Uniform("uViewProj");
  shadowMatrix = program.Uniform("uShadowMatrix");
  cameraForward = program.Uniform("uCameraForward");
  toLight = program.Uniform("uToLight");
  lightColor = program.Uniform("uLightColor");
  ambient = program.Uniform("uAmbient");
  camera = program.Uniform("uCameraPos");
  shadowStrength = program.Uniform("uShadowStrength");
  shadowDistance = program.Uniform("uShadowDistance");
  normalOffset = program.Uniform("uNormalOffset");
  shadowMap = program.Uniform("uShadowMap");
  fogColor = program.Uniform("uFogColor");
  fog = program.Uniform("uFog");
  fogThins = program.Uniform("uFogThins");
  return true;
}

bool MeshPass::Init(std::string* error) {
  if (!shadowed_.Make(true, error) || !plain_.Make(false, error)) return false;
  depth_ = GlProgram(kDepthVertex, kDepthFragment);
  if (!depth_.ok()) {
    if (error) *error = "mesh shaders: " + depth_.error();
    return false;
  }
  depthLightViewProj_ = depth_.Uniform("uLightViewProj");
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

void MeshPass::Release() {
  // Runs while the context is current, as do the assignments below, which delete the old programs.
  // capacity_ can stay, because the next Upload allocates that size again.
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  instanceBuffer_ = 0;
  shadowed_.program = GlProgram();
  plain_.program = GlProgram();
  depth_ = GlProgram();
}

void MeshPass::Upload(const std::vector<MeshInstance>& all, const std::vector<uint32_t>& order) {
  // Room for every instance of the frame at once, so a view that sees more of the scene than
  // the last one does not grow the buffer again mid-level.
  if (scratch_.capacity() < all.size()) scratch_.reserve(all.size() + all.size() / 2);
  scratch_.resize(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    GpuInstance& g = scratch_[i];
    g = {all[order[i]].world, all[order[i]].color};
    // The shaders read an affine matrix; the spare w of each axis carries its 1 / scale^2.
    for (int c = 0; c < 3; ++c) {
      // An x axis of (2, 0, 0) gives 4, so w is 0.25; the shader's 2 * 0.25 then scales the normal
      // by 0.5, the inverse of the stretch. This holds while the axes are perpendicular. An axis
      // scaled to nothing gets 0 instead of a division by zero.
      const float s2 = glm::dot(glm::vec3(g.world[c]), glm::vec3(g.world[c]));
      g.world[c].w = s2 > 1e-24f ? 1.0f / s2 : 0.0f;
    }
  }
  // The binding is still needed after Upload returns: glVertexAttribPointer in DrawRuns records
  // the buffer bound here.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t bytes = scratch_.size() * sizeof(GpuInstance);
  // Doubling keeps growth rare: at 80 bytes an instance, going from 100 to 110 instances takes the
  // buffer from 8000 to 16000 bytes.
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  // Orphan the old storage so the driver need not wait for the previous pass.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), scratch_.data());
}

// Splits order into runs of one mesh. Meshes 1, 1, 2, 1 make three draws, not two, so an order
// kept for blending draws correctly but can cost more calls.
int MeshPass::DrawRuns(const std::vector<GlMesh>& meshes, const std::vector<MeshInstance>& all,
                       const std::vector<uint32_t>& order, bool depthOnly) {
  int calls = 0;
  for (size_t first = 0; first < order.size();) {
    const MeshId id = all[order[first]].mesh;
    size_t last = first + 1;
    while (last < order.size() && all[order[last]].mesh == id) ++last;
    // Mesh ids count from 1, so an instance that gets here must not carry id 0.
    const GlMesh& mesh = meshes[id - 1];
    glBindVertexArray(depthOnly ? mesh.depthVao() : mesh.vao());
    const size_t stride = sizeof(GpuInstance);
    // GLES 3.0 has no first-instance argument, so the pointers move to the run's start instead: a
    // run from instance 3 reads its matrices from byte 240 and its tints from byte 304.
    const size_t base = first * stride;
    for (GLuint c = 0; c < 4; ++c)
      glVertexAttribPointer(GlMesh::kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + c * sizeof(glm::vec4)));
    if (!depthOnly)
      glVertexAttribPointer(GlMesh::kTint, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(GpuInstance, color)));
    const GLsizei indices = depthOnly ? mesh.depthIndexCount() : mesh.indexCount();
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(last - first));
    // Five instances of a 36-index box add 60. Lit and depth draws share this total until
    // TakeTriangles resets it.
    triangles_ += indices / 3 * static_cast<int>(last - first);
    ++calls;
    first = last;
  }
  glBindVertexArray(0);
  return calls;
}

int MeshPass::DrawLit(const std::vector<GlMesh>& meshes, const std::vector<MeshInstance>& all,
                      const std::vector<uint32_t>& order, const LitParams& p) {
  if (order.empty()) return 0;
  Upload(all, order);
  const LitProgram& l = p.shadowTexture ? shadowed_ : plain_;
  l.program.Use();
  glUniformMatrix4fv(l.viewProj, 1, GL_FALSE, glm::value_ptr(p.viewProjection));
  glUniform3fv(l.cameraForward, 1, glm::value_ptr(p.cameraForward));
  glUniform3fv(l.toLight, 1, glm::value_ptr(p.toLight));
  glUniform3fv(l.lightColor, 1, glm::value_ptr(p.lightColor));
  glUniform3fv(l.ambient, 1, glm::value_ptr(p.ambient));
  glUniform3fv(l.camera, 1, glm::value_ptr(p.cameraPosition));
  // Fog needs no division in the shader: start 20 and end 120 go up as 20 and 0.01, so depth 70 is
  // half fogged. The lower bound on the range covers an end at or before the start.
  glUniform3fv(l.fogColor, 1, glm::value_ptr(p.fog.color));
  // Without fog the share is 0 everywhere: no branch for the pixels to pay for.
  if (p.fog.enabled)
    glUniform2f(l.fog, p.fog.start, 1.0f / std::max(p.fog.end - p.fog.start, 1e-3f));
  else
    glUniform2f(l.fog, 0.0f, 0.0f);
  glUniform1f(l.fogThins, p.fogThinsAlpha ? 1.0f : 0.0f);
  if (p.shadowTexture) {
    // Clip space -1..1 to texture space 0..1, folded into the light's matrix.
    const glm::mat4 toTexture(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1.0f);
    // Applied right to left: world to light clip space, then halved and shifted, so -1 becomes 0
    // and 1 stays 1. The shader does no divide by w, which relies on an orthographic light matrix.
    const glm::mat4 shadowMatrix = toTexture * p.lightViewProjection;
    glUniformMatrix4fv(l.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform1f(l.shadowStrength, p.shadowStrength);
    glUniform1f(l.shadowDistance, p.shadowDistance);
    glUniform1f(l.normalOffset, p.normalOffset);
    glActiveTexture(GL_TEXTURE0);
    // The texture needs its depth compare mode on, since reading it through a sampler2DShadow is
    // undefined otherwise.
    glBindTexture(GL_TEXTURE_2D, p.shadowTexture);
    glUniform1i(l.shadowMap, 0);
  }
  return DrawRuns(meshes, all, order, false);
}

// Packs the same instance layout as the lit pass, colour included though unread here. castShadows
// is not looked at, so order must already hold just the instances to draw.
int MeshPass::DrawDepth(const std::vector<GlMesh>& meshes, const std::vector<MeshInstance>& all,
                        const std::vector<uint32_t>& order, const glm::mat4& lightViewProjection) {
  if (order.empty()) return 0;
  Upload(all, order);
  depth_.Use();
  glUniformMatrix4fv(depthLightViewProj_, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
  return DrawRuns(meshes, all, order, true);
}

}  // namespace bl::gfx
