#pragma once
#include <glm/glm.hpp>

namespace bl::app {

// The insets a phone reports for its notch or camera hole (Android's DisplayCutout), in window
// pixels from the left, top, right and bottom edges. False where there is nothing to read: a
// desktop, an Android older than 9, a window not yet on screen.
#ifdef __ANDROID__
bool ReadSystemInsets(glm::vec4& leftTopRightBottomPx);
#else
inline bool ReadSystemInsets(glm::vec4&) {
  return false;
}
#endif

}  // namespace bl::app
