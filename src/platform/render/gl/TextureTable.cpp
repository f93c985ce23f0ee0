#include "platform/render/gl/TextureTable.h"

#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>

namespace bl::gfx {
namespace {

GLuint MakeTexture(int w, int h, const uint8_t* rgba, bool smooth) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return t;
}

}  // namespace

void TextureTable::Init() {
  // Left undefined: what is never written is never sampled (sprites carry their own border,
  // font atlases their own padding).
  atlas_ = MakeTexture(kAtlasWidth, kAtlasHeight, nullptr, true);
  top_ = bottom_ = {{0, 0, kAtlasWidth}};
  // A 4x4 white block sampled at its centre: linear filtering never reaches its neighbours.
  const std::vector<uint8_t> white(4 * 4 * 4, 255);
  glm::ivec2 at(0);
  Reserve(4, 4, Kind::kSprite, at);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  const float u = (static_cast<float>(at.x) + 2.0f) / kAtlasWidth;
  const float v = (static_cast<float>(at.y) + 2.0f) / kAtlasHeight;
  white_ = {atlas_, {u, v, u, v}};
}

void TextureTable::Release() {
  for (GLuint t : textures_)
    if (t && t != atlas_) glDeleteTextures(1, &t);
  for (auto& [id, place] : atlases_)
    if (place.texture != atlas_) glDeleteTextures(1, &place.texture);
  if (atlas_) glDeleteTextures(1, &atlas_);
  textures_.clear();
  uvs_.clear();
  free_.clear();
  sprites_.clear();
  atlases_.clear();
  atlas_ = 0;
  top_.clear();
  bottom_.clear();
  white_ = {};
}

namespace {

// The highest span of a skyline over the columns [x0, x1).
int HighestOver(const std::vector<TextureTable::Span>& line, int x0, int x1) {
  int y = 0;
  for (const auto& s : line)
    if (s.x < x1 && s.x + s.w > x0) y = std::max(y, s.y);
  return y;
}

}  // namespace

bool TextureTable::Reserve(int w, int h, Kind kind, glm::ivec2& at) {
  // Skyline packing, lowest top first. Pictures arrive one at a time in the order the game
  // first draws them, so font atlases grow down from the top edge and sprites up from the
  // bottom: the sprites that come between fonts do not break up the fonts' columns.
  if (w <= 0 || h <= 0 || w > kAtlasWidth || h > kAtlasHeight) return false;
  // A sprite keeps a gap from its neighbours so that linear filtering stays off them; a font
  // atlas's last column and row are its glyphs' padding, and it needs none.
  const int gap = kind == Kind::kSprite ? 2 : 0;
  std::vector<Span>& own = kind == Kind::kSprite ? bottom_ : top_;
  const std::vector<Span>& other = kind == Kind::kSprite ? top_ : bottom_;
  int best = -1, bestTop = kAtlasHeight + gap + 1, bestY = 0;
  for (size_t i = 0; i < own.size(); ++i) {
    const int x = own[i].x;
    if (x + w > kAtlasWidth) break;
    // The gap may hang over the atlas's edge; within it, it must be as free as the picture.
    const int right = std::min(x + w + gap, kAtlasWidth);
    const int y = HighestOver(own, x, right);
    if (y + h > kAtlasHeight - HighestOver(other, x, right) || y + h + gap >= bestTop) continue;
    best = static_cast<int>(i);
    bestTop = y + h + gap;
    bestY = y;
  }
  if (best < 0) return false;
  const int x = own[static_cast<size_t>(best)].x;
  const int right = std::min(x + w + gap, kAtlasWidth);
  at = {x, kind == Kind::kSprite ? kAtlasHeight - bestY - h : bestY};
  // The spans under [x, right) give way to one at the picture's top (and its gap).
  std::vector<Span>& next = skylineScratch_;
  next.clear();
  for (const Span& s : own) {
    const int end = s.x + s.w;
    if (end <= x || s.x >= right) {
      next.push_back(s);
      continue;
    }
    if (s.x < x) next.push_back({s.x, s.y, x - s.x});
    if (s.x <= x) next.push_back({x, bestTop, right - x});
    if (end > right) next.push_back({right, s.y, end - right});
  }
  own.clear();
  for (const Span& s : next) {
    if (!own.empty() && own.back().y == s.y)
      own.back().w += s.w;
    else
      own.push_back(s);
  }
  return true;
}

void TextureTable::Upload(glm::ivec2 at, int w, int h, const uint8_t* rgba) {
  // A one-texel border copied from the edges, so that linear filtering at a sprite's edge
  // blends it with itself, as a texture of its own clamped at the edge would.
  const int pw = w + 2, ph = h + 2;
  expand_.resize(static_cast<size_t>(pw) * ph * 4);
  for (int y = 0; y < ph; ++y) {
    const int sy = std::clamp(y - 1, 0, h - 1);
    for (int x = 0; x < pw; ++x) {
      const int sx = std::clamp(x - 1, 0, w - 1);
      const uint8_t* from = rgba + (static_cast<size_t>(sy) * w + sx) * 4;
      std::copy(from, from + 4, expand_.begin() + (static_cast<long>(y) * pw + x) * 4);
    }
  }
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, expand_.data());
  glBindTexture(GL_TEXTURE_2D, 0);
}

glm::vec4 TextureTable::AtlasUv(glm::ivec2 at, int w, int h) const {
  return {static_cast<float>(at.x) / kAtlasWidth, static_cast<float>(at.y) / kAtlasHeight,
          static_cast<float>(at.x + w) / kAtlasWidth, static_cast<float>(at.y + h) / kAtlasHeight};
}

TextureId TextureTable::Register(GLuint texture, const glm::vec4& uv) {
  if (!free_.empty()) {
    const TextureId id = free_.back();
    free_.pop_back();
    textures_[id - 1] = texture;
    uvs_[id - 1] = uv;
    return id;
  }
  textures_.push_back(texture);
  uvs_.push_back(uv);
  return static_cast<TextureId>(textures_.size());
}

TextureId TextureTable::Create(int w, int h, const uint8_t* rgba, bool smooth) {
  if (w <= 0 || h <= 0 || !rgba) return kNoTexture;
  return Register(MakeTexture(w, h, rgba, smooth), {0.0f, 0.0f, 1.0f, 1.0f});
}

bool TextureTable::Update(TextureId id, int w, int h, const uint8_t* rgba) {
  const GLuint t = Gl(id);
  if (!t || w <= 0 || h <= 0 || !rgba) return false;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (t == atlas_) {
    const glm::vec4& uv = uvs_[id - 1];
    const int x = static_cast<int>(std::lround(uv.x * kAtlasWidth));
    const int y = static_cast<int>(std::lround(uv.y * kAtlasHeight));
    if (static_cast<int>(std::lround(uv.z * kAtlasWidth)) - x == w &&
        static_cast<int>(std::lround(uv.w * kAtlasHeight)) - y == h) {
      Upload({x - 1, y - 1}, w, h, rgba);
      return true;
    }
    // A new size: the picture moves out to a texture of its own (its atlas room stays unused).
    textures_[id - 1] = MakeTexture(w, h, rgba, true);
    uvs_[id - 1] = {0.0f, 0.0f, 1.0f, 1.0f};
    return true;
  }
  glBindTexture(GL_TEXTURE_2D, t);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

void TextureTable::Destroy(TextureId id) {
  const GLuint t = Gl(id);
  if (!t) return;
  if (t != atlas_) glDeleteTextures(1, &t);
  textures_[id - 1] = 0;
  free_.push_back(id);
  for (auto it = sprites_.begin(); it != sprites_.end();)
    it = it->second.id == id ? sprites_.erase(it) : std::next(it);
}

GLuint TextureTable::Gl(TextureId id) const {
  if (id == kNoTexture || id > textures_.size()) return 0;
  return textures_[id - 1];
}

TexturePlace TextureTable::PlaceOf(TextureId id) const {
  const GLuint t = Gl(id);
  if (!t) return {};
  return {t, uvs_[id - 1]};
}

TextureId TextureTable::ForSprite(uint64_t spriteId, uint64_t revision, int w, int h,
                                  const uint8_t* rgba) {
  auto it = sprites_.find(spriteId);
  if (it != sprites_.end()) {
    if (it->second.revision != revision) {
      Update(it->second.id, w, h, rgba);
      it->second.revision = revision;
    }
    return it->second.id;
  }
  TextureId id = kNoTexture;
  glm::ivec2 at(0);
  if (w > 0 && h > 0 && rgba && w <= kMaxAtlasSprite && h <= kMaxAtlasSprite &&
      Reserve(w + 2, h + 2, Kind::kSprite, at)) {
    Upload(at, w, h, rgba);
    id = Register(atlas_, AtlasUv(at + glm::ivec2(1), w, h));
  } else {
    id = Create(w, h, rgba, true);
  }
  if (id != kNoTexture) sprites_[spriteId] = {id, revision};
  return id;
}

TexturePlace TextureTable::ForAtlas(const FontAtlas& atlas) {
  auto it = atlases_.find(atlas.id);
  if (it != atlases_.end()) return it->second;
  TexturePlace place;
  glm::ivec2 at(0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The largest fonts (big titles) would crowd out the HUD's many smaller ones.
  const bool shared = static_cast<long>(atlas.width) * atlas.height <=
                      static_cast<long>(kAtlasWidth) * kAtlasHeight / kMaxFontShare;
  if (shared && Reserve(atlas.width, atlas.height, Kind::kFont, at)) {
    expand_.resize(atlas.pixels.size() * 4);
    for (size_t i = 0; i < atlas.pixels.size(); ++i) {
      expand_[4 * i] = expand_[4 * i + 1] = expand_[4 * i + 2] = 255;
      expand_[4 * i + 3] = atlas.pixels[i];
    }
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, atlas.width, atlas.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, expand_.data());
    // A large font's atlas grows the scratch to megabytes; sprites need far less.
    std::vector<uint8_t>().swap(expand_);
    place = {atlas_, AtlasUv(at, atlas.width, atlas.height)};
  } else {
    glGenTextures(1, &place.texture);
    glBindTexture(GL_TEXTURE_2D, place.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Read as white with the coverage in alpha, like the glyphs in the UI atlas.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  atlases_[atlas.id] = place;
  return place;
}

}  // namespace bl::gfx
