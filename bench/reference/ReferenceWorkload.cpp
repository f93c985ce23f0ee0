/*
 * Builds a fixed test frame's GL objects once and then redraws them on request with plain GL
 * calls. Create compiles two programs, loads the font, and fills static buffers and textures, all
 * kept in Impl; Draw only sets state and uniforms and issues three draw calls. The quads and the
 * text share one program and one vertex layout, and differ by texture, vertex array and two
 * uniforms. Creating, drawing and destroying all make GL calls, so the context has to be current
 * for each of them.
 */
#include "reference/ReferenceWorkload.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Primitives.h"
#include "platform/render/TextLayout.h"
#include "platform/render/gl/GlProgram.h"

namespace bl::bench {

using namespace gfx;

namespace {

// The attribute locations are fixed here and must match the ones Create sets up. Instances are
// only shifted, never rotated or scaled, so the normal passes through unchanged.
const char* kCubeVs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aOffset;
uniform mat4 uViewProj;
out vec3 vNormal;
void main() {
  vNormal = aNormal;
  gl_Position = uViewProj * vec4(aPos + aOffset, 1.0);
}
)";
// One fixed light with a floor of 0.3: a face turned away from it keeps 30 percent of the base
// colour, and a face straight towards it gets all of it.
const char* kCubeFs = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
out vec4 outColor;
void main() {
  float l = 0.3 + 0.7 * max(dot(normalize(vNormal), normalize(vec3(0.4, 0.8, -0.3))), 0.0);
  outColor = vec4(vec3(0.8, 0.5, 0.2) * l, 1.0);
}
)";
// Turns pixels counted from the bottom-left into clip space. On a 1280 px wide screen x = 0 gives
// -1, 640 gives 0 and 1280 gives 1.
const char* kQuadVs = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
uniform vec2 uOffset;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4((aPos + uOffset) / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
// The font atlas has a single red channel, which is glyph coverage. With uAlphaOnly set it becomes
// the alpha of white; otherwise the texel is used as it is.
const char* kQuadFs = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTex;
uniform float uAlphaOnly;
out vec4 outColor;
void main() {
  vec4 t = texture(uTex, vUv);
  outColor = uAlphaOnly > 0.5 ? vec4(1.0, 1.0, 1.0, t.r) : t;
}
)";

}  // namespace

// Handles start at 0, which the glDelete calls ignore, so an Impl dropped halfway through Create
// is destroyed without touching objects it never made.
struct ReferenceWorkload::Impl {
  GlProgram cubes, quads;
  GLuint cubeVao = 0, cubeVbo = 0, cubeIbo = 0, offsetVbo = 0;
  GLsizei cubeIndices = 0;
  GLuint quadVao = 0, quadVbo = 0, textVao = 0, textVbo = 0;
  GLsizei quadVerts = 0, textVerts = 0;
  GLuint quadTex = 0, fontTex = 0;
  std::unique_ptr<Font> font;

  ~Impl() {
    const GLuint vaos[] = {cubeVao, quadVao, textVao};
    glDeleteVertexArrays(3, vaos);
    const GLuint bufs[] = {cubeVbo, cubeIbo, offsetVbo, quadVbo, textVbo};
    glDeleteBuffers(5, bufs);
    const GLuint texs[] = {quadTex, fontTex};
    glDeleteTextures(2, texs);
  }
};

std::unique_ptr<ReferenceWorkload> ReferenceWorkload::Create(const std::string& fontPath,
                                                             std::string* error) {
  auto s = std::make_unique<Impl>();
  s->cubes = GlProgram(kCubeVs, kCubeFs);
  s->quads = GlProgram(kQuadVs, kQuadFs);
  // If both programs fail, the message of the cube program is the one reported. The error pointer
  // may be null at this point.
  if (!s->cubes.ok() || !s->quads.ok()) {
    if (error) *error = s->cubes.ok() ? s->quads.error() : s->cubes.error();
    return nullptr;
  }
  s->font = Font::Load(fontPath, error);
  if (!s->font) return nullptr;

  // Cubes: position + normal, and one offset per instance on a 50 x 40 grid.
  const MeshData box = Primitives::Box();
  std::vector<float> verts;
  for (size_t i = 0; i < box.positions.size(); ++i)
    for (float f : {box.positions[i].x, box.positions[i].y, box.positions[i].z, box.normals[i].x,
                    box.normals[i].y, box.normals[i].z})
      verts.push_back(f);
  std::vector<glm::vec3> offsets;
  // Instances run from x = -50 to 48 and z = 5 to 83 in steps of 2, which makes the 2,000 offsets
  // that Draw's instance count relies on.
  for (int z = 0; z < 40; ++z)
    for (int x = 0; x < 50; ++x) offsets.emplace_back((x - 25) * 2.0f, 0.0f, z * 2.0f + 5.0f);
  glGenVertexArrays(1, &s->cubeVao);
  glBindVertexArray(s->cubeVao);
  glGenBuffers(1, &s->cubeVbo);
  glBindBuffer(GL_ARRAY_BUFFER, s->cubeVbo);
  glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(float), verts.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
  glGenBuffers(1, &s->offsetVbo);
  glBindBuffer(GL_ARRAY_BUFFER, s->offsetVbo);
  glBufferData(GL_ARRAY_BUFFER, offsets.size() * sizeof(glm::vec3), offsets.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, 12, nullptr);
  // Advances the offset once per instance. Without the divisor each vertex would fetch its own
  // offset and the cubes would be torn apart.
  glVertexAttribDivisor(2, 1);
  glGenBuffers(1, &s->cubeIbo);
  // The vertex array records the index buffer bound while it is current, so this must happen with
  // cubeVao bound. Draw then needs to bind only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s->cubeIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, box.indices.size() * 4, box.indices.data(), GL_STATIC_DRAW);
  s->cubeIndices = static_cast<GLsizei>(box.indices.size());

  // 50 quads of 64 px over the screen's lower part, in one buffer (pixels from bottom-left).
  std::vector<float> q;
  for (int i = 0; i < 50; ++i) {
    // Ten quads to a row, five rows, 80 px apart: quad 13 starts at x = 260, y = 100.
    const float x = 20.0f + (i % 10) * 80.0f, y = 20.0f + (i / 10) * 80.0f;
    const float c[6][4] = {{x, y, 0, 0}, {x + 64, y, 1, 0},      {x + 64, y + 64, 1, 1},
                           {x, y, 0, 0}, {x + 64, y + 64, 1, 1}, {x, y + 64, 0, 1}};
    for (auto& v : c) q.insert(q.end(), v, v + 4);
  }
  // 50 quads of two triangles, six vertices each.
  s->quadVerts = 300;
  // Each vertex is x, y, u, v as floats, so the stride is 16 bytes and the texture coordinates
  // start at byte 8. The new vertex array is left bound.
  auto makeQuadVao = [](GLuint& vao, GLuint& vbo, const std::vector<float>& data) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(float), data.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
  };
  makeQuadVao(s->quadVao, s->quadVbo, q);
  std::vector<uint8_t> checker(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Cells are 8 texels wide: texel (8, 0) sums to 1 and is bright, (8, 8) sums to 2 and is
      // dark.
      const uint8_t v = ((x / 8 + y / 8) & 1) ? 255 : 60;
      uint8_t* p = &checker[(y * 64 + x) * 4];
      p[0] = v, p[1] = v, p[2] = 255, p[3] = 230;
    }
  glGenTextures(1, &s->quadTex);
  glBindTexture(GL_TEXTURE_2D, s->quadTex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, checker.data());
  // The default minifying filter expects mipmaps. With only level 0 uploaded the texture would
  // count as incomplete and would not sample properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

  // One line of text from a 32 px atlas.
  const FontAtlas& atlas = s->font->AtlasFor(32);
  glGenTextures(1, &s->fontTex);
  glBindTexture(GL_TEXTURE_2D, s->fontTex);
  // Atlas rows are one byte per texel and need not be a multiple of 4 long. The default alignment
  // of 4 would then read each row from a shifted start.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  TextBlock block;
  TextStyle style;
  TextLayout::Layout(*s->font, "Reference frame: 2000 cubes, 50 quads, one text line", {1000, 40},
                     style, block);
  std::vector<float> t;
  for (const auto& g : block.glyphs) {
    // Layout is y-down from the top; this pass puts the line 60 px below the top.
    const float x0 = g.p0.x + 20, x1 = g.p1.x + 20, y0 = -g.p0.y - 60, y1 = -g.p1.y - 60;
    // The y values are negative until Draw adds the screen height through uOffset. A glyph edge at
    // layout y = 10 is stored as -70 and lands at 650 on a 720 px high screen, so one buffer
    // serves every screen height.
    const float c[6][4] = {{x0, y0, g.uv0.x, g.uv0.y}, {x1, y0, g.uv1.x, g.uv0.y},
                           {x1, y1, g.uv1.x, g.uv1.y}, {x0, y0, g.uv0.x, g.uv0.y},
                           {x1, y1, g.uv1.x, g.uv1.y}, {x0, y1, g.uv0.x, g.uv1.y}};
    for (auto& v : c) t.insert(t.end(), v, v + 4);
  }
  s->textVerts = static_cast<GLsizei>(t.size() / 4);
  makeQuadVao(s->textVao, s->textVbo, t);
  glBindVertexArray(0);
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<ReferenceWorkload>(new ReferenceWorkload(std::move(s)));
}

ReferenceWorkload::ReferenceWorkload(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
ReferenceWorkload::~ReferenceWorkload() = default;

// Sets the state it depends on itself, so it can take turns with other drawing code on the same
// context. Height must not be 0, as the aspect ratio divides by it.
void ReferenceWorkload::Draw(int width, int height, float time) {
  auto& s = *impl_;
  glViewport(0, 0, width, height);
  glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const glm::vec3 eye(std::sin(time) * 3.0f, 18.0f, -20.0f);
  // Left-handed, so +z leads away from the eye at z = -20 towards the cubes. The NO variant gives
  // depth from -1 to 1, the default range of GL.
  const glm::mat4 vp = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 500.0f) *
                       glm::lookAtLH(eye, glm::vec3(0, 0, 35), glm::vec3(0, 1, 0));
  s.cubes.Use();
  glUniformMatrix4fv(s.cubes.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
  glBindVertexArray(s.cubeVao);
  glDrawElementsInstanced(GL_TRIANGLES, s.cubeIndices, GL_UNSIGNED_INT, nullptr, 2000);

  // The flat passes rely on draw order alone: without the depth test they cover the cubes, and the
  // text covers the quads.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  s.quads.Use();
  glUniform2f(s.quads.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
  glUniform1i(s.quads.Uniform("uTex"), 0);
  glActiveTexture(GL_TEXTURE0);
  glUniform1f(s.quads.Uniform("uAlphaOnly"), 0.0f);
  glUniform2f(s.quads.Uniform("uOffset"), 0.0f, 0.0f);
  glBindTexture(GL_TEXTURE_2D, s.quadTex);
  glBindVertexArray(s.quadVao);
  glDrawArrays(GL_TRIANGLES, 0, s.quadVerts);
  // Text: y counted from the top of the screen.
  glUniform2f(s.quads.Uniform("uOffset"), 0.0f, static_cast<float>(height));
  glUniform1f(s.quads.Uniform("uAlphaOnly"), 1.0f);
  glBindTexture(GL_TEXTURE_2D, s.fontTex);
  glBindVertexArray(s.textVao);
  glDrawArrays(GL_TRIANGLES, 0, s.textVerts);
  glBindVertexArray(0);
  // Depth test and culling also stay off on return, so whatever draws next must enable what it
  // needs.
  glDisable(GL_BLEND);
}

}  // namespace bl::bench
