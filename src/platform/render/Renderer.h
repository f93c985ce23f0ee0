#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/MeshData.h"
#include "platform/render/RenderTypes.h"

namespace bl {
struct Sprite;
}

namespace bl::gfx {

class Font;

struct RendererOptions {
  std::string fontPath;  // DejaVu Sans in the asset folder; text is skipped without it
  int shadowMapSize = 1024;
};

// Draws frames on the current GL context. A frame is:
//   BeginFrame(w, h); SetLight/SetAmbient/SetFog; DrawMesh ...; RenderView(camera) ...;
//   DrawQuad / DrawText ...; EndFrame();
// Meshes submitted before a RenderView are drawn by it (batched per mesh into instanced
// draws, culled, shadowed); several views may draw the same submissions. 2D items are drawn
// over everything at EndFrame, in the order they were submitted.
class Renderer {
 public:
  // Needs a current OpenGL ES 3 context (GraphicsDevice makes one); nullptr and a reason
  // when the shaders or buffers cannot be made.
  static std::unique_ptr<Renderer> Create(const RendererOptions& options, std::string* error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void BeginFrame(int width, int height);
  void EndFrame();
  int width() const;
  int height() const;

  // Environment of the frame's views.
  void SetLight(const DirectionalLight& light);
  void SetAmbient(const glm::vec3& ambient);
  void SetFog(const Fog& fog);

  // Meshes. Builtin ids are fixed for the renderer's life.
  MeshId Builtin(BuiltinMesh kind) const;
  // kNoMesh and a reason when the mesh is malformed.
  MeshId CreateMesh(const MeshData& mesh, std::string* error = nullptr);
  // The mesh uploaded for this geometry, uploading it the first time; kept while the
  // geometry lives (dropped meshes are freed at BeginFrame).
  MeshId MeshFor(const std::shared_ptr<const MeshData>& mesh);
  void DestroyMesh(MeshId id);
  // world is the object's local-to-world matrix; color multiplies the vertex colours
  // (alpha below 1 draws blended, after the opaque meshes).
  void DrawMesh(MeshId mesh, const glm::mat4& world, const glm::vec4& color,
                const DrawFlags& flags = {});
  // Draws the meshes submitted so far from a camera, into its viewport.
  void RenderView(const CameraView& view);

  // Textures from RGBA pixels, top row first.
  TextureId CreateTexture(int width, int height, const std::vector<uint8_t>& rgba,
                          bool smooth = true);
  bool UpdateTexture(TextureId id, int width, int height, const std::vector<uint8_t>& rgba);
  void DestroyTexture(TextureId id);
  // The texture of a named sprite, uploaded on first use and again when it changes.
  TextureId TextureFor(const Sprite& sprite);

  // 2D layer, pixels from the top-left corner.
  void DrawQuad(const Rect2D& rect, const QuadStyle& style);
  void DrawQuad(const Placement2D& place, const QuadStyle& style);
  void DrawText(std::string_view utf8, const Rect2D& rect, const TextStyle& style);
  void DrawText(std::string_view utf8, const Placement2D& place, const TextStyle& style);
  glm::vec2 MeasureText(std::string_view utf8, float size, float wrapWidth = 0.0f) const;
  // nullptr when the font could not be loaded.
  Font* font() const;

  // Counters of the last finished frame.
  const FrameStats& stats() const;

 private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace bl::gfx
