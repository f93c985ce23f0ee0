#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderTypes.h"
#include "platform/render/gl/GlApi.h"

namespace bl::gfx {

struct FontAtlas;

// GL textures behind TextureIds, plus the caches for sprites and font atlases.
class TextureTable {
 public:
  void Init();
  void Release();
  TextureId Create(int width, int height, const uint8_t* rgba, bool smooth);
  bool Update(TextureId id, int width, int height, const uint8_t* rgba);
  void Destroy(TextureId id);
  // 0 for an unknown id.
  GLuint Gl(TextureId id) const;
  GLuint white() const { return white_; }
  // The sprite's texture, (re)uploaded when its revision moved on.
  TextureId ForSprite(uint64_t spriteId, uint64_t revision, int width, int height,
                      const uint8_t* rgba);
  // The single-channel texture of a font atlas.
  GLuint ForAtlas(const FontAtlas& atlas);

 private:
  struct SpriteEntry {
    TextureId id;
    uint64_t revision;
  };
  std::vector<GLuint> textures_;  // by id - 1; 0 marks a free slot
  std::vector<TextureId> free_;
  std::unordered_map<uint64_t, SpriteEntry> sprites_;
  std::unordered_map<uint64_t, GLuint> atlases_;
  GLuint white_ = 0;
};

}  // namespace bl::gfx
