#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace bl::gfx {

// One glyph of a baked atlas; boxes are in pixels of the atlas's size, relative to the pen
// on the baseline (y down).
struct Glyph {
  glm::vec2 box0{0.0f}, box1{0.0f};
  glm::vec2 uv0{0.0f}, uv1{0.0f};
};

// Glyph bitmaps of one pixel size: a single-channel coverage image.
struct FontAtlas {
  int pixelSize = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height coverage bytes, top row first
  std::vector<Glyph> glyphs;    // by Font::GlyphSlot
  uint64_t id = 0;              // unique per atlas, for texture caches
};

// A TrueType font: metrics on the CPU (usable headless) and atlases baked on demand at a
// few fixed sizes; text of other sizes scales the nearest larger atlas.
class Font {
 public:
  static std::unique_ptr<Font> Load(const std::string& path, std::string* error);
  static std::unique_ptr<Font> FromMemory(std::vector<uint8_t> ttf, std::string* error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Vertical metrics for text of this size (see TextStyle::size).
  float Ascent(float size) const;
  float Descent(float size) const;  // below the baseline, positive
  float LineHeight(float size) const;
  // The slot of a code point in the glyph set; characters the set lacks draw as '?'.
  int GlyphSlot(uint32_t codepoint) const;
  float Advance(int slot, float size) const;
  float Kerning(int slotA, int slotB, float size) const;
  // The atlas used for text of this size, baked the first time it is asked for.
  const FontAtlas& AtlasFor(float size);
  // The glyphs of `base` grown by `radius` texels on every side (a square dilation of their
  // coverage), for outlined text in one pass under the letters; made on first use. Each
  // glyph's box grows by the radius, in the base atlas's pixels. Radius 1..8.
  const FontAtlas& OutlineAtlasFor(const FontAtlas& base, int radius);
  static const std::vector<int>& AtlasSizes();

 private:
  struct State;
  explicit Font(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

}  // namespace bl::gfx
