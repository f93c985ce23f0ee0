#pragma once
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/RenderTypes.h"

namespace bl::gfx {

struct PlacedGlyph {
  glm::vec2 p0, p1;  // pixels from the rect's top-left corner
  glm::vec2 uv0, uv1;
  int slot;  // in the font's glyph set
};

// A line of laid-out text: a byte range of the string and its width.
struct TextLine {
  size_t begin, end;
  float width;
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lineScratch;  // kept so laying out again allocates nothing
  glm::vec2 size{0.0f};               // of the laid-out text
  int lines = 0;
  const FontAtlas* atlas = nullptr;
};

// Puts a string's glyphs into lines and aligns them in a rectangle.
class TextLayout {
 public:
  // The width of the widest line and the height of all lines. wrapWidth > 0 breaks lines
  // at spaces to fit it.
  static glm::vec2 Measure(const Font& font, std::string_view utf8, float size,
                           float wrapWidth = 0.0f, float lineSpacing = 1.0f);
  // Glyph quads for the text in a rect of rectSize, as the style aligns it.
  static void Layout(Font& font, std::string_view utf8, const glm::vec2& rectSize,
                     const TextStyle& style, TextBlock& out);

  using Line = TextLine;
  // The line breaks (shared by Measure and Layout).
  static void BreakLines(const Font& font, std::string_view utf8, float size, float wrapWidth,
                         std::vector<Line>& out);
};

}  // namespace bl::gfx
