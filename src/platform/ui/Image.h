#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "platform/scene/Sprites.h"
#include "platform/ui/Graphic.h"

namespace bl::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
// 2 top, 3 left.
enum class FillOrigin {
  Left = 0,
  Right = 1,
  Bottom = 0,
  Top = 1,
  RadialBottom = 0,
  RadialRight = 1,
  RadialTop = 2,
  RadialLeft = 3
};

// A solid colour or a named sprite, tinted, optionally filled part way.
class Image : public Graphic {
 public:
  // nullptr draws a solid rectangle in color.
  const Sprite* sprite = nullptr;
  void SetSprite(
      std::string_view name);  // by name; an unknown name is reported, solid colour drawn
  bool preserveAspect = false;
  // Sliced: the sprite's borders (sprite pixels: left, bottom, right, top) keep their size,
  // sliceScale UI units per pixel, while the middle stretches, so one rounded picture makes
  // panels of any size. Fills do not apply to sliced images.
  bool sliced = false;
  glm::vec4 sliceBorder{0.0f};
  float sliceScale = 1.0f;

  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount() const { return fillAmount_; }
  // Kept in 0..1.
  void setFillAmount(float v);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace bl::ui
