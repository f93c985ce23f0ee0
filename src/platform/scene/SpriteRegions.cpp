#include "platform/scene/SpriteRegions.h"

#include <algorithm>

namespace bl {

SpriteRegions SpriteRegions::Of(int w, int h, const std::vector<uint8_t>& rgba) {
  SpriteRegions r;
  if (w <= 0 || h <= 0 || rgba.size() != static_cast<size_t>(w) * h * 4) return r;
  glm::ivec4 box{w, h, 0, 0};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] != 0)
        box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x + 1),
               std::max(box.w, y + 1)};
  if (box.z <= box.x) return r;
  // A pixel just outside the last coloured texel still blends a little of it in.
  r.trim = {std::max(box.x - 1, 0), std::max(box.y - 1, 0), std::min(box.z + 1, w),
            std::min(box.w + 1, h)};
  return r;
}

}  // namespace bl
