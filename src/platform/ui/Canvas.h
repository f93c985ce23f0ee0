#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/UiScale.h"

namespace bl::ui {

// Root of a screen-overlay UI tree. Its rectangle is the whole screen in UI units.
// A canvas inside another canvas's tree is laid out and drawn as an ordinary UI object of it.
class Canvas : public Component {
 public:
  // Higher draws later (on top) and is hit first.
  int sortingOrder = 0;

  static constexpr float kReferenceWidth = UiScale::kReferenceWidth;
  static constexpr float kReferenceHeight = UiScale::kReferenceHeight;
  // Window size in pixels; the UI space is kReferenceHeight units tall (UiScale). A size that
  // is not positive is reported and ignored.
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

  // Where a phone's notch, rounded corners or system bars cover the screen: insets from the
  // left, top, right and bottom edges in UI units. Widgets under a SafeArea keep out of them.
  static void SetSafeArea(glm::vec4 leftTopRightBottom);
  static glm::vec4 safeArea();

  // Canvases that are active, enabled and topmost in their tree, in draw order
  // (sortingOrder, then hierarchy order). The vector is reused by the next call.
  static const std::vector<Canvas*>& DrawOrder();
  // The topmost canvas above or on this object (active or not), or nullptr.
  static Canvas* RootOf(const GameObject& object);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace bl::ui
