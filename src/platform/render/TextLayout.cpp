/*
 * Turns UTF-8 text into lines and then into positioned glyph quads. Measuring and layout share one
 * line breaker and the same height formula, so a measured size agrees with the laid-out block when
 * size, wrap width and line spacing match. Lines are byte ranges into the caller's text, which
 * must stay unchanged while they are used. Positions are relative to the rect's top-left corner,
 * with y growing downwards.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

#include "platform/render/Utf8.h"

namespace bl::gfx {
namespace {

// Width of text[begin, end) on one line, trailing spaces left out.
float LineWidth(const Font& font, std::string_view text, size_t begin, size_t end, float size) {
  float pen = 0.0f, width = 0.0f;
  int prev = -1;
  for (size_t i = begin; i < end;) {
    const uint32_t cp = Utf8::Next(text, i);
    const int slot = font.GlyphSlot(cp);
    if (prev >= 0) pen += font.Kerning(prev, slot, size);
    pen += font.Advance(slot, size);
    // Spaces move the pen but not the width, so only a later non-space character makes them count;
    // leading spaces therefore do.
    if (cp != ' ') width = pen;
    prev = slot;
  }
  return width;
}

}  // namespace

void TextLayout::BreakLines(const Font& font, std::string_view text, float size, float wrapWidth,
                            std::vector<Line>& out) {
  out.clear();
  size_t start = 0;
  // The <= lets a final newline yield an empty last line: "a\n" gives ranges [0,1) and [2,2).
  // Empty text still gives one line.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    size_t lineStart = start;
    if (wrapWidth > 0.0f) {
      // Greedy: take words while they fit; a word wider than the rect stays whole.
      size_t lastBreak = std::string_view::npos;
      for (size_t i = start; i < nl;) {
        const size_t here = i;
        const uint32_t cp = Utf8::Next(text, i);
        if (cp == ' ') {
          lastBreak = here;
          continue;
        }
        // i is already past the current character, so the width tested includes it.
        if (LineWidth(font, text, lineStart, i, size) > wrapWidth &&
            lastBreak != std::string_view::npos && lastBreak > lineStart) {
          out.push_back({lineStart, lastBreak, LineWidth(font, text, lineStart, lastBreak, size)});
          lineStart = lastBreak + 1;
          while (lineStart < nl && text[lineStart] == ' ') ++lineStart;
          lastBreak = std::string_view::npos;
          // Rewinds to the start of the carried-over word, so it is measured again as part of the
          // new line.
          i = lineStart;
        }
      }
    }
    out.push_back({lineStart, nl, LineWidth(font, text, lineStart, nl, size)});
    start = nl + 1;
  }
}

glm::vec2 TextLayout::Measure(const Font& font, std::string_view text, float size, float wrapWidth,
                              float lineSpacing) {
  // Written as a negation so that a NaN size is rejected too.
  if (text.empty() || !(size > 0.0f)) return glm::vec2(0.0f);
  thread_local std::vector<Line> lines;
  BreakLines(font, text, size, wrapWidth, lines);
  float w = 0.0f;
  for (const auto& l : lines) w = std::max(w, l.width);
  // Three lines need two steps between baselines; BreakLines gives at least one line, so the
  // subtraction cannot wrap.
  const float h = font.Ascent(size) + font.Descent(size) +
                  font.LineHeight(size) * lineSpacing * static_cast<float>(lines.size() - 1);
  return {w, h};
}

void TextLayout::Layout(Font& font, std::string_view text, const glm::vec2& rectSize,
                        const TextStyle& style, TextBlock& out) {
  out.glyphs.clear();
  out.size = glm::vec2(0.0f);
  out.lines = 0;
  out.atlas = nullptr;
  const float size = style.size;
  if (text.empty() || !(size > 0.0f)) return;
  const FontAtlas& atlas = font.AtlasFor(size);
  out.atlas = &atlas;
  // Scales atlas glyph boxes to the requested size: a 32 pixel atlas drawn at 16 gives 0.5.
  const float k = size / static_cast<float>(atlas.pixelSize);
  std::vector<Line>& lines = out.lineScratch;
  BreakLines(font, text, size, style.wrap ? rectSize.x : 0.0f, lines);
  const float step = font.LineHeight(size) * style.lineSpacing;
  const float blockH =
      font.Ascent(size) + font.Descent(size) + step * static_cast<float>(lines.size() - 1);
  float top = 0.0f;
  // A block taller than the rect overflows evenly: height 40 with a block of 60 gives -10.
  if (style.vAlign == VAlign::Middle) top = (rectSize.y - blockH) * 0.5f;
  if (style.vAlign == VAlign::Bottom) top = rectSize.y - blockH;
  float widest = 0.0f;
  for (size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    widest = std::max(widest, line.width);
    float pen = 0.0f;
    if (style.hAlign == HAlign::Center) pen = (rectSize.x - line.width) * 0.5f;
    if (style.hAlign == HAlign::Right) pen = rectSize.x - line.width;
    const float baseline = top + font.Ascent(size) + step * static_cast<float>(n);
    int prev = -1;
    for (size_t i = line.begin; i < line.end;) {
      const uint32_t cp = Utf8::Next(text, i);
      const int slot = font.GlyphSlot(cp);
      if (prev >= 0) pen += font.Kerning(prev, slot, size);
      const Glyph& g = atlas.glyphs[slot];
      // Glyphs with an empty box get no quad but still advance the pen below.
      if (g.box1.x > g.box0.x && g.box1.y > g.box0.y)
        out.glyphs.push_back({glm::vec2(pen, baseline) + g.box0 * k,
                              glm::vec2(pen, baseline) + g.box1 * k, g.uv0, g.uv1, slot});
      pen += font.Advance(slot, size);
      prev = slot;
    }
  }
  out.lines = static_cast<int>(lines.size());
  out.size = {widest, blockH};
}

}  // namespace bl::gfx
