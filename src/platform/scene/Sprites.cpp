/*
 * Keeps named images in one process-wide table. Register creates or refills an entry, works out
 * its drawn region and raises its revision, while Get and Exists only look names up. Entries are
 * held by pointer and not removed, so a returned sprite keeps its address though a later Register
 * may change its contents.
 */
#include "platform/scene/Sprites.h"

#include <map>
#include <memory>

#include "platform/core/Log.h"

namespace bl {
namespace {
std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Table() {
  static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> t;
  return t;
}
uint64_t g_nextId = 1;
}  // namespace

const Sprite& Sprites::Register(std::string name, int width, int height,
                                std::vector<uint8_t> rgba) {
  auto& t = Table();
  auto it = t.find(name);
  if (it == t.end()) {
    auto s = std::make_unique<Sprite>();
    s->name = name;
    s->id = g_nextId++;
    it = t.emplace(std::move(name), std::move(s)).first;
  }
  Sprite& s = *it->second;
  const size_t want = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (width <= 0 || height <= 0 || rgba.size() != want) {
    LogError("sprite \"" + s.name + "\" has bad pixel data; using a 1x1 white image");
    width = height = 1;
    rgba.assign(4, 255);
  }
  s.width = width;
  s.height = height;
  s.rgba = std::move(rgba);
  s.regions = SpriteRegions::Of(width, height, s.rgba);
  // The id stays the same when a name is registered again, so this count is what shows that the
  // pixels changed.
  ++s.revision;
  return s;
}

const Sprite* Sprites::Get(std::string_view name) {
  auto& t = Table();
  auto it = t.find(name);
  if (it == t.end()) {
    LogErrorOnce("no sprite named \"" + std::string(name) + "\"");
    return nullptr;
  }
  return it->second.get();
}

bool Sprites::Exists(std::string_view name) {
  return Table().count(name) != 0;
}

}  // namespace bl
