#pragma once
#include <glm/glm.hpp>

namespace bl {

// How big the UI is on the glass. The 1920 x 1080 landscape reference fits the window (by its
// height, by its width on a window narrower than 16:9): every layout of the game is made for
// those 1080 units of height, so the drawing never grows beyond them. On a small dense screen
// the touch targets do instead: where the display's density is known, a finger that lands on
// no widget goes to the nearest one within a fingertip's reach (EventSystem).
struct UiScale {
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;
  // How wide a touch target must be under a finger.
  static constexpr float kFingertipMm = 9.0f;
  // Reported densities outside this range are not a real screen's (a monitor with no size in
  // its EDID, a driver's placeholder) and count as unknown.
  static constexpr float kMinDpi = 50.0f;
  static constexpr float kMaxDpi = 1500.0f;

  // Pixels per UI unit, and its inverse, for a window of this size.
  static float Fit(glm::vec2 windowPx);
  static float UnitsPerPixel(glm::vec2 windowPx);
  // Millimetres on the glass of this many UI units in a window of this size at this density
  // (pixels per inch); 0 where the density is unknown or not plausible.
  static float Millimetres(float units, glm::vec2 windowPx, float dpi);
  // A fingertip's width in UI units; 0 where the density is unknown or not plausible.
  static float FingertipUnits(glm::vec2 windowPx, float dpi);

  // The density of the display the game is shown on (0: unknown, as in a headless run).
  static void SetDisplayDpi(float dpi);
  static float displayDpi();
};

}  // namespace bl
