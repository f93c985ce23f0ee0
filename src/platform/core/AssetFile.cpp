/*
 * Loads a whole file through SDL in chunks, and tests for existence by opening and closing it.
 */
#include "platform/core/AssetFile.h"

#include <SDL.h>

namespace bl {

bool AssetFile::Read(const std::string& path, std::string& out, std::string* why) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    if (why) *why = "cannot open " + path + " (" + SDL_GetError() + ")";
    return false;
  }
  // A package's compressed entries may not know their size; read until the end either way.
  std::string bytes;
  const Sint64 size = SDL_RWsize(rw);
  if (size > 0) bytes.reserve(static_cast<size_t>(size));
  char buf[16384];
  for (;;) {
    const size_t n = SDL_RWread(rw, buf, 1, sizeof buf);
    if (n == 0) break;
    bytes.append(buf, n);
  }
  // A size of zero or less counts as unknown, so only a positive size can reveal a short read. On
  // failure out keeps its old contents.
  const bool short_read = size > 0 && static_cast<Sint64>(bytes.size()) != size;
  SDL_RWclose(rw);
  if (short_read) {
    if (why) *why = "cannot read all of " + path;
    return false;
  }
  out = std::move(bytes);
  return true;
}

bool AssetFile::Exists(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    // A missing file is an ordinary answer here, so no stale SDL error is left behind.
    SDL_ClearError();
    return false;
  }
  SDL_RWclose(rw);
  return true;
}

}  // namespace bl
