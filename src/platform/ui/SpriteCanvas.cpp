/*
 * Keeps the picture in floats while shapes are blended and rounds to bytes only on reading it out,
 * so layers do not add up rounding errors.
 */
#include "platform/ui/SpriteCanvas.h"

#include <cmath>

#include "platform/scene/Sprites.h"

namespace bl::ui {

SpriteCanvas::SpriteCanvas(int width, int height)
    : w_(width > 0 ? width : 1), h_(height > 0 ? height : 1) {
  // Clear pixels carry white so filtered edges of light shapes do not darken.
  px_.resize(static_cast<size_t>(w_) * h_ * 4, 1.0f);
  for (size_t i = 3; i < px_.size(); i += 4) px_[i] = 0.0f;
}

void SpriteCanvas::Blend(int x, int y, float coverage, const glm::vec4& c) {
  const float a = coverage * c.a;
  // Leaving here also avoids dividing by zero when the pixel below is clear.
  if (a <= 0.0f) return;
  float* p = &px_[Index(x, y)];
  const float below = p[3] * (1.0f - a);
  const float out = a + below;
  // Dividing by the combined alpha keeps colours straight: half-opaque red over a clear pixel
  // stays pure red at alpha 0.5, with none of the hidden white mixed in.
  for (int k = 0; k < 3; ++k) p[k] = (c[k] * a + p[k] * below) / out;
  p[3] = out;
}

std::vector<uint8_t> SpriteCanvas::Rgba() const {
  std::vector<uint8_t> out(px_.size());
  for (size_t i = 0; i < px_.size(); ++i)
    out[i] = static_cast<uint8_t>(glm::clamp(px_[i], 0.0f, 1.0f) * 255.0f + 0.5f);
  return out;
}

void SpriteCanvas::Register(const std::string& name) const {
  Sprites::Register(name, w_, h_, Rgba());
}

}  // namespace bl::ui
