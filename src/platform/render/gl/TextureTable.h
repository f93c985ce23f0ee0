#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderTypes.h"
#include "platform/render/gl/GlApi.h"

namespace bl::gfx {

struct FontAtlas;

// Where a picture is: a GL texture and the part of it (u0, v0, u1, v1) that holds it.
struct TexturePlace {
  GLuint texture = 0;
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
};

// GL textures behind TextureIds, plus the caches for sprites and font atlases.
//
// The UI's pictures share one RGBA texture, the UI atlas: a white block (what flat colour
// samples), the sprites of up to kMaxAtlasSprite pixels a side and the font atlases that fit,
// glyphs as white with their coverage in alpha. So the 2D layer samples one texture with one
// shader and a HUD is a single draw. What does not fit keeps a texture of its own (a font
// atlas alone is swizzled to read the same way).
class TextureTable {
 public:
  // A skyline of the UI atlas, left to right: the columns x to x + w are taken to y rows from
  // its edge.
  struct Span {
    int x, y, w;
  };
  static constexpr int kAtlasWidth = 2048, kAtlasHeight = 1536;
  static constexpr int kMaxAtlasSprite = 256;
  // A font atlas of more than this share of the UI atlas keeps a texture of its own.
  static constexpr int kMaxFontShare = 4;

  void Init();
  void Release();
  TextureId Create(int width, int height, const uint8_t* rgba, bool smooth);
  bool Update(TextureId id, int width, int height, const uint8_t* rgba);
  void Destroy(TextureId id);
  // 0 for an unknown id.
  GLuint Gl(TextureId id) const;
  // Texture 0 for an unknown id.
  TexturePlace PlaceOf(TextureId id) const;
  // The white block: flat colour samples it.
  TexturePlace White() const { return white_; }
  // The sprite's texture, (re)uploaded when its revision moved on.
  TextureId ForSprite(uint64_t spriteId, uint64_t revision, int width, int height,
                      const uint8_t* rgba);
  // A font atlas: white glyphs, coverage in alpha.
  TexturePlace ForAtlas(const FontAtlas& atlas);

 private:
  struct SpriteEntry {
    TextureId id;
    uint64_t revision;
  };
  enum class Kind { kSprite, kFont };
  // Room of w x h in the UI atlas; false if full.
  bool Reserve(int w, int h, Kind kind, glm::ivec2& at);
  glm::vec4 AtlasUv(glm::ivec2 at, int w, int h) const;
  // Writes a sprite into the atlas with its border at `at` (the picture one texel in).
  void Upload(glm::ivec2 at, int w, int h, const uint8_t* rgba);
  TextureId Register(GLuint texture, const glm::vec4& uv);

  std::vector<GLuint> textures_;  // by id - 1; 0 marks a free slot
  std::vector<glm::vec4> uvs_;    // by id - 1
  std::vector<TextureId> free_;
  std::unordered_map<uint64_t, SpriteEntry> sprites_;
  std::unordered_map<uint64_t, TexturePlace> atlases_;
  GLuint atlas_ = 0;
  std::vector<Span> top_;     // font atlases, rows taken from the top edge
  std::vector<Span> bottom_;  // sprites and the white block, rows taken from the bottom edge
  std::vector<Span> skylineScratch_;
  TexturePlace white_;
  std::vector<uint8_t> expand_;  // a picture on its way into the UI atlas
};

}  // namespace bl::gfx
