#include "platform/render/gl/TextureTable.h"

#include "platform/render/Font.h"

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
  const uint8_t px[4] = {255, 255, 255, 255};
  white_ = MakeTexture(1, 1, px, false);
}

void TextureTable::Release() {
  for (GLuint t : textures_)
    if (t) glDeleteTextures(1, &t);
  for (auto& [id, t] : atlases_) glDeleteTextures(1, &t);
  if (white_) glDeleteTextures(1, &white_);
  textures_.clear();
  free_.clear();
  sprites_.clear();
  atlases_.clear();
  white_ = 0;
}

TextureId TextureTable::Create(int w, int h, const uint8_t* rgba, bool smooth) {
  if (w <= 0 || h <= 0 || !rgba) return kNoTexture;
  const GLuint t = MakeTexture(w, h, rgba, smooth);
  if (!free_.empty()) {
    const TextureId id = free_.back();
    free_.pop_back();
    textures_[id - 1] = t;
    return id;
  }
  textures_.push_back(t);
  return static_cast<TextureId>(textures_.size());
}

bool TextureTable::Update(TextureId id, int w, int h, const uint8_t* rgba) {
  const GLuint t = Gl(id);
  if (!t || w <= 0 || h <= 0 || !rgba) return false;
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

void TextureTable::Destroy(TextureId id) {
  const GLuint t = Gl(id);
  if (!t) return;
  glDeleteTextures(1, &t);
  textures_[id - 1] = 0;
  free_.push_back(id);
  for (auto it = sprites_.begin(); it != sprites_.end();)
    it = it->second.id == id ? sprites_.erase(it) : std::next(it);
}

GLuint TextureTable::Gl(TextureId id) const {
  if (id == kNoTexture || id > textures_.size()) return 0;
  return textures_[id - 1];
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
  const TextureId id = Create(w, h, rgba, true);
  if (id != kNoTexture) sprites_[spriteId] = {id, revision};
  return id;
}

GLuint TextureTable::ForAtlas(const FontAtlas& atlas) {
  auto it = atlases_.find(atlas.id);
  if (it != atlases_.end()) return it->second;
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  atlases_[atlas.id] = t;
  return t;
}

}  // namespace bl::gfx
