#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace bl::ui {

// A small RGBA picture painted from signed-distance shapes, for the procedural sprites.
// Points are in pixels from the picture's centre, y up; colours are straight alpha.
class SpriteCanvas {
 public:
  SpriteCanvas(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }

  // Paints the shape whose signed distance (in pixels) sdf gives, over what is there.
  template <class F>
  void Paint(F&& sdf, glm::vec4 color) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) Blend(x, y, Coverage(sdf(PointAt(x, y))), color);
  }
  // Cuts the shape out of what is there.
  template <class F>
  void Erase(F&& sdf) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) px_[Index(x, y) + 3] *= 1.0f - Coverage(sdf(PointAt(x, y)));
  }
  // The same with shapes given in units of half the picture's smaller side (-1..1 across a
  // square picture), so an icon reads the same at any resolution.
  template <class F>
  void PaintUnit(F&& sdf, glm::vec4 color) {
    const float k = unit();
    Paint([&](glm::vec2 p) { return sdf(p / k) * k; }, color);
  }
  template <class F>
  void EraseUnit(F&& sdf) {
    const float k = unit();
    Erase([&](glm::vec2 p) { return sdf(p / k) * k; });
  }
  // Registers the picture as a sprite.
  void Register(const std::string& name) const;
  std::vector<uint8_t> Rgba() const;

 private:
  float unit() const { return static_cast<float>(w_ < h_ ? w_ : h_) * 0.5f; }
  static float Coverage(float d) { return glm::clamp(0.5f - d, 0.0f, 1.0f); }
  glm::vec2 PointAt(int x, int y) const {
    return {static_cast<float>(x) + 0.5f - w_ * 0.5f, h_ * 0.5f - static_cast<float>(y) - 0.5f};
  }
  size_t Index(int x, int y) const { return (static_cast<size_t>(y) * w_ + x) * 4; }
  void Blend(int x, int y, float coverage, const glm::vec4& c);

  int w_, h_;
  std::vector<float> px_;  // rgba, top row first
};

}  // namespace bl::ui
