#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SpriteRegions.h"

namespace bl {

// An image by name: RGBA pixels made by the game's generators (no files are read).
struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, top row first
  uint64_t id = 0;            // unique per registration, for texture caches
  uint64_t revision = 0;      // bumped when the pixels are replaced
  SpriteRegions regions;      // worked out from the pixels on each registration
};

class Sprites {
 public:
  static const Sprite& Register(std::string name, int width, int height, std::vector<uint8_t> rgba);
  // nullptr (reported once per name) when there is no such sprite.
  static const Sprite* Get(std::string_view name);
  static bool Exists(std::string_view name);
};

}  // namespace bl
