#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace bl::ui {

void Image::SetSprite(std::string_view name) {
  // Sprites::Get reports an unknown name; the image then draws its plain colour.
  sprite = Sprites::Get(name);
}

void Image::setFillAmount(float v) {
  if (std::isnan(v)) {
    LogErrorOnce("an image was given a fill amount that is not a number; it keeps its fill");
    return;
  }
  fillAmount_ = std::clamp(v, 0.0f, 1.0f);
}

}  // namespace bl::ui
