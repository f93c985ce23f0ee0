#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace bl::ui {

// Root of a screen-overlay UI tree. Its rectangle is the whole screen in UI units.
class Canvas : public Component {
 public:
  // Higher draws later (on top) and is hit first.
  int sortingOrder = 0;

  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;
  // Window size in pixels; the UI space is kReferenceHeight units tall.
  static void SetScreenSize(int widthPx, int heightPx);
  static glm::ivec2 screenSizePx();
  // UI units across and up (e.g. 1920 x 1080 on a 16:9 window).
  static glm::vec2 size();
  // Pixels per UI unit.
  static float scaleFactor();
  // Window pixels (origin top-left, y down, as the OS reports) to UI units (origin
  // bottom-left, y up), and back.
  static glm::vec2 PixelsToUi(glm::vec2 px);
  static glm::vec2 UiToPixels(glm::vec2 ui);
};

}  // namespace bl::ui
