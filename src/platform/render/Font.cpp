/*
 * Turns a TrueType font into text metrics and glyph atlases. FromMemory gives each wanted
 * character that the font has a slot, and that number indexes advances, kerning and the glyphs of
 * each atlas alike. Metrics stay in font units and are scaled on request. AtlasFor bakes a sheet
 * the first time its size is needed, and OutlineAtlasFor thickens the glyphs of such a sheet.
 * State keeps both kinds for the font's lifetime, so the returned references stay valid as long as
 * the font does.
 */
#include "platform/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/core/AssetFile.h"

namespace bl::gfx {
namespace {

// Shared by all fonts, so an id stands for one atlas across the program and can serve as a cache
// key.
std::atomic<uint64_t> g_nextAtlasId{1};

// Latin-1 and the punctuation a game's texts use.
std::vector<uint32_t> WantedCodepoints() {
  std::vector<uint32_t> cps;
  // ASCII must come first: its 95 characters then take the lowest slots, which the kerning table
  // covers.
  for (uint32_t c = 32; c <= 126; ++c) cps.push_back(c);
  for (uint32_t c = 160; c <= 255; ++c) cps.push_back(c);
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u,
                     0x20ACu, 0x2122u, 0x2190u, 0x2191u, 0x2192u, 0x2193u})
    cps.push_back(c);
  return cps;
}

}  // namespace

struct Font::State {
  // info points into these bytes, so they must live as long as it does and never be reallocated.
  std::vector<uint8_t> ttf;
  stbtt_fontinfo info{};
  float ascent = 0, descent = 0, lineGap = 0, unitsPerPixelHeight = 1;  // font units
  std::vector<uint32_t> codepoints;                                     // by slot
  std::vector<int> glyphIndex;                                          // by slot
  std::vector<float> advance;                                           // by slot, font units
  std::unordered_map<uint32_t, int> slotOf;
  int fallbackSlot = 0;
  // Kerning of every pair of the first kKernSlots slots (printable ASCII), font units: the
  // table lookup costs a search per pair, and text is laid out again every frame.
  static constexpr int kKernSlots = 96;
  int kernSlots = 0;
  std::vector<int16_t> kern;
  std::map<int, std::unique_ptr<FontAtlas>> atlases;
  std::map<std::pair<uint64_t, int>, std::unique_ptr<FontAtlas>> outlines;  // base id, radius

  // Size is the pixel height from ascent to descent: with 1900 and 500 units, size 24 gives 24 /
  // 2400 = 0.01, and an ascent of 19 pixels.
  float Scale(float size) const { return size / unitsPerPixelHeight; }
  std::unique_ptr<FontAtlas> Bake(int pixelSize) const;
};

const std::vector<int>& Font::AtlasSizes() {
  // Must stay ascending, as AtlasFor takes the first size that is large enough.
  static const std::vector<int> sizes{16, 24, 32, 48, 64, 96, 128};
  return sizes;
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string* error) {
  std::string file;
  if (!AssetFile::Read(path, file)) {
    if (error) *error = "cannot open the font file " + path;
    return nullptr;
  }
  std::vector<uint8_t> bytes(file.begin(), file.end());
  std::string why;
  auto font = FromMemory(std::move(bytes), &why);
  // FromMemory words its errors as the end of a sentence, completed here with the path.
  if (!font && error) *error = "the font file " + path + " " + why;
  return font;
}

std::unique_ptr<Font> Font::FromMemory(std::vector<uint8_t> ttf, std::string* error) {
  auto s = std::make_unique<State>();
  s->ttf = std::move(ttf);
  // stb_truetype is not told the length, so data too short for the 12-byte font header is turned
  // away first.
  const int offset = s->ttf.size() >= 12 ? stbtt_GetFontOffsetForIndex(s->ttf.data(), 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&s->info, s->ttf.data(), offset)) {
    if (error) *error = "is not a TrueType font";
    return nullptr;
  }
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&s->info, &asc, &desc, &gap);
  if (asc - desc <= 0) {
    if (error) *error = "has no usable vertical metrics";
    return nullptr;
  }
  s->ascent = static_cast<float>(asc);
  // stb_truetype gives the descent as negative below the baseline; it is stored as a positive
  // distance.
  s->descent = static_cast<float>(-desc);
  s->lineGap = static_cast<float>(gap);
  s->unitsPerPixelHeight = static_cast<float>(asc - desc);
  for (uint32_t cp : WantedCodepoints()) {
    const int g = stbtt_FindGlyphIndex(&s->info, static_cast<int>(cp));
    // Glyph 0 means the font lacks the character. It gets no slot and later shows as the fallback;
    // the space is kept regardless.
    if (g == 0 && cp != ' ') continue;
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&s->info, g, &adv, &lsb);
    s->slotOf[cp] = static_cast<int>(s->codepoints.size());
    s->codepoints.push_back(cp);
    s->glyphIndex.push_back(g);
    s->advance.push_back(static_cast<float>(adv));
  }
  // The question mark stands in for each character without a slot, so a font without it is
  // refused.
  auto q = s->slotOf.find('?');
  if (q == s->slotOf.end()) {
    if (error) *error = "lacks basic Latin letters";
    return nullptr;
  }
  s->fallbackSlot = q->second;
  s->kernSlots = std::min(static_cast<int>(s->glyphIndex.size()), State::kKernSlots);
  s->kern.resize(static_cast<size_t>(s->kernSlots) * s->kernSlots);
  // Row a, column b holds the pair in reading order: with 96 slots, pair (2, 5) is at 2 * 96 + 5 =
  // 197.
  for (int a = 0; a < s->kernSlots; ++a)
    for (int b = 0; b < s->kernSlots; ++b)
      s->kern[static_cast<size_t>(a) * s->kernSlots + b] = static_cast<int16_t>(
          stbtt_GetGlyphKernAdvance(&s->info, s->glyphIndex[a], s->glyphIndex[b]));
  return std::unique_ptr<Font>(new Font(std::move(s)));
}

Font::Font(std::unique_ptr<State> state) : s_(std::move(state)) {}
// Defined here, where State is complete, as unique_ptr needs in order to delete it.
Font::~Font() = default;

float Font::Ascent(float size) const {
  return s_->ascent * s_->Scale(size);
}
float Font::Descent(float size) const {
  return s_->descent * s_->Scale(size);
}
float Font::LineHeight(float size) const {
  return (s_->ascent + s_->descent + s_->lineGap) * s_->Scale(size);
}

int Font::GlyphSlot(uint32_t codepoint) const {
  auto it = s_->slotOf.find(codepoint);
  return it == s_->slotOf.end() ? s_->fallbackSlot : it->second;
}

float Font::Advance(int slot, float size) const {
  // The slot is not range-checked; it must come from GlyphSlot.
  return s_->advance[slot] * s_->Scale(size);
}

float Font::Kerning(int a, int b, float size) const {
  const int n = s_->kernSlots;
  // Pairs beyond the table are looked up in the font on each call.
  const int k = a < n && b < n
                    ? s_->kern[static_cast<size_t>(a) * n + b]
                    : stbtt_GetGlyphKernAdvance(&s_->info, s_->glyphIndex[a], s_->glyphIndex[b]);
  return static_cast<float>(k) * s_->Scale(size);
}

const FontAtlas& Font::OutlineAtlasFor(const FontAtlas& base, int radius) {
  // Clamped before the lookup, so radius 0 shares the entry of radius 1, and 20 that of 8.
  radius = std::clamp(radius, 1, 8);
  auto& slot = s_->outlines[{base.id, radius}];
  if (slot) return *slot;
  auto out = std::make_unique<FontAtlas>();
  out->pixelSize = base.pixelSize;
  out->id = g_nextAtlasId++;
  out->glyphs.resize(base.glyphs.size());
  // Shelves as wide as the base atlas; each glyph's rect grown by the radius, a texel apart.
  const int r = radius, gap = 1, width = base.width;
  // Source corner and size in the base atlas, then the corner of the grown rect in the new one.
  struct Rect {
    int sx, sy, w, h, dx, dy;
  };
  std::vector<Rect> rects(base.glyphs.size());
  int x = 0, y = 0, shelf = 0;
  for (size_t i = 0; i < base.glyphs.size(); ++i) {
    const Glyph& g = base.glyphs[i];
    // Turns the uvs back into whole texels; rounding absorbs float error.
    const int sx = static_cast<int>(std::lround(g.uv0.x * base.width));
    const int sy = static_cast<int>(std::lround(g.uv0.y * base.height));
    const int w = static_cast<int>(std::lround(g.uv1.x * base.width)) - sx;
    const int h = static_cast<int>(std::lround(g.uv1.y * base.height)) - sy;
    // Glyphs without pixels, such as the space, take no room but keep their index, so slots still
    // match the base atlas.
    if (w <= 0 || h <= 0) {
      rects[i] = {0, 0, 0, 0, 0, 0};
      continue;
    }
    const int ow = w + 2 * r, oh = h + 2 * r;
    // A glyph that would pass the right edge starts a new shelf, below the tallest glyph of the
    // current one.
    if (x + ow + gap > width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    rects[i] = {sx, sy, w, h, x, y};
    x += ow + gap;
    shelf = std::max(shelf, oh + gap);
  }
  out->width = width;
  out->height = std::max(y + shelf, 1);
  out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0);
  std::vector<uint8_t> row;
  for (size_t i = 0; i < rects.size(); ++i) {
    const Rect& q = rects[i];
    if (q.w <= 0) continue;
    const int ow = q.w + 2 * r, oh = q.h + 2 * r;
    // Separable max: along rows into `row`, then along columns into the atlas.
    row.assign(static_cast<size_t>(ow) * q.h, 0);
    for (int yy = 0; yy < q.h; ++yy)
      for (int xx = 0; xx < ow; ++xx) {
        // Column xx lies over source column xx - r, so its window is xx - 2r to xx. With r = 2,
        // column 3 covers sources -1 to 3, cut to 0 to 3; the cut keeps neighbouring glyphs out.
        uint8_t m = 0;
        for (int k = std::max(0, xx - 2 * r); k <= std::min(q.w - 1, xx); ++k)
          m = std::max(m, base.pixels[static_cast<size_t>(q.sy + yy) * base.width + q.sx + k]);
        row[static_cast<size_t>(yy) * ow + xx] = m;
      }
    for (int yy = 0; yy < oh; ++yy)
      for (int xx = 0; xx < ow; ++xx) {
        uint8_t m = 0;
        for (int k = std::max(0, yy - 2 * r); k <= std::min(q.h - 1, yy); ++k)
          m = std::max(m, row[static_cast<size_t>(k) * ow + xx]);
        out->pixels[static_cast<size_t>(q.dy + yy) * out->width + q.dx + xx] = m;
      }
    const Glyph& g = base.glyphs[i];
    Glyph& o = out->glyphs[i];
    // The box grows by the same radius as the texels, so the outline lines up with the base glyph
    // when drawn at the same position.
    o.box0 = g.box0 - glm::vec2(static_cast<float>(r));
    o.box1 = g.box1 + glm::vec2(static_cast<float>(r));
    o.uv0 = {static_cast<float>(q.dx) / out->width, static_cast<float>(q.dy) / out->height};
    o.uv1 = {static_cast<float>(q.dx + ow) / out->width,
             static_cast<float>(q.dy + oh) / out->height};
  }
  slot = std::move(out);
  return *slot;
}

const FontAtlas& Font::AtlasFor(float size) {
  const auto& sizes = AtlasSizes();
  int bucket = sizes.back();
  // Takes the smallest baked size not below the request: 20 uses 24, and anything above 128 uses
  // 128.
  for (int s : sizes)
    if (static_cast<float>(s) >= size) {
      bucket = s;
      break;
    }
  auto& slot = s_->atlases[bucket];
  if (!slot) slot = s_->Bake(bucket);
  return *slot;
}

std::unique_ptr<FontAtlas> Font::State::Bake(int pixelSize) const {
  auto atlas = std::make_unique<FontAtlas>();
  atlas->pixelSize = pixelSize;
  atlas->id = g_nextAtlasId++;
  std::vector<int> cps(codepoints.begin(), codepoints.end());
  std::vector<stbtt_packedchar> packed(cps.size());
  stbtt_pack_range range{};
  // A positive size means pixel height from ascent to descent, the same measure as Scale, so
  // glyphs and metrics agree.
  range.font_size = static_cast<float>(pixelSize);
  range.array_of_unicode_codepoints = cps.data();
  range.num_chars = static_cast<int>(cps.size());
  range.chardata_for_range = packed.data();
  // Grow the sheet until the whole set fits.
  for (int w = 256, h = 256; w <= 4096; (w <= h ? w : h) *= 2) {
    // Cleared on each try, since a failed one may leave glyphs behind.
    atlas->pixels.assign(static_cast<size_t>(w) * h, 0);
    stbtt_pack_context pc;
    // The padding of 2 texels keeps filtered sampling from picking up neighbouring glyphs.
    if (!stbtt_PackBegin(&pc, atlas->pixels.data(), w, h, 0, 2, nullptr)) break;
    const int ok = stbtt_PackFontRanges(&pc, ttf.data(), 0, &range, 1);
    stbtt_PackEnd(&pc);
    if (ok) {
      atlas->width = w;
      atlas->height = h;
      break;
    }
  }
  // Sized before the check below, so slots index valid, empty glyphs even if nothing was packed.
  atlas->glyphs.resize(cps.size());
  if (atlas->width == 0) {  // cannot happen with this glyph set; draw nothing rather than junk
    atlas->pixels.assign(1, 0);
    atlas->width = atlas->height = 1;
    return atlas;
  }
  const float iw = 1.0f / static_cast<float>(atlas->width),
              ih = 1.0f / static_cast<float>(atlas->height);
  for (size_t i = 0; i < cps.size(); ++i) {
    const auto& p = packed[i];
    Glyph& g = atlas->glyphs[i];
    // Offsets in pixels from the pen position on the baseline, y downwards, at the baked size.
    g.box0 = {p.xoff, p.yoff};
    g.box1 = {p.xoff2, p.yoff2};
    g.uv0 = {p.x0 * iw, p.y0 * ih};
    g.uv1 = {p.x1 * iw, p.y1 * ih};
  }
  return atlas;
}

}  // namespace bl::gfx
