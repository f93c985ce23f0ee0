#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace bl {

// Where a picture has anything to show, in texels (x0, y0, x1, y1; x1 and y1 exclusive, rows
// from the top), with a texel of clear margin so linear filtering gives the same picture. The
// 2D layer draws a sprite's quad over this only: a software rasteriser pays for every blended
// pixel, and a needle or an icon is mostly clear.
struct SpriteRegions {
  glm::ivec4 trim{0};  // empty (x0 == x1) when every texel is clear

  static SpriteRegions Of(int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace bl
