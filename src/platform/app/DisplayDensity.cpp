#include "platform/app/DisplayDensity.h"

#include <SDL.h>

#include "platform/core/UiScale.h"

namespace bl::app {

void ApplyDisplayDensity(const Options& options, bool windowOpen) {
  float dpi = options.dpi.value_or(0.0f);
  if (windowOpen && !options.dpi) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int index = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (index < 0) index = 0;
    // The diagonal density is Android's density class, the one its own layouts are sized by;
    // some phones report the horizontal and vertical ones wrong.
    float diagonal = 0.0f, across = 0.0f, up = 0.0f;
    if (SDL_GetDisplayDPI(index, &diagonal, &across, &up) == 0)
      dpi = diagonal > 0.0f ? diagonal : up;
  }
  UiScale::SetDisplayDpi(dpi);
}

}  // namespace bl::app
