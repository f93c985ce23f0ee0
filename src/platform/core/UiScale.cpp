/*
 * Converts between window pixels, UI units and millimetres on the glass; the conversions take the
 * density as an argument, and the stored one is only handed out.
 */
#include "platform/core/UiScale.h"

#include <algorithm>
#include <cmath>

namespace bl {
namespace {
float g_dpi = 0.0f;

bool Plausible(float dpi) {
  return std::isfinite(dpi) && dpi >= UiScale::kMinDpi && dpi <= UiScale::kMaxDpi;
}
}  // namespace

float UiScale::Fit(glm::vec2 windowPx) {
  if (windowPx.x <= 0.0f || windowPx.y <= 0.0f) return 1.0f;
  return std::min(windowPx.y / kReferenceHeight, windowPx.x / kReferenceWidth);
}

float UiScale::UnitsPerPixel(glm::vec2 windowPx) {
  if (windowPx.x <= 0.0f || windowPx.y <= 0.0f) return 1.0f;
  return std::max(kReferenceHeight / windowPx.y, kReferenceWidth / windowPx.x);
}

float UiScale::Millimetres(float units, glm::vec2 windowPx, float dpi) {
  if (!Plausible(dpi)) return 0.0f;
  return units * Fit(windowPx) / dpi * 25.4f;
}

float UiScale::FingertipUnits(glm::vec2 windowPx, float dpi) {
  if (!Plausible(dpi)) return 0.0f;
  // At 254 dpi, 9 mm is 90 pixels: 90 units in a 1920 x 1080 window, 180 in one of 960 x 540.
  return kFingertipMm / 25.4f * dpi / Fit(windowPx);
}

void UiScale::SetDisplayDpi(float dpi) {
  g_dpi = Plausible(dpi) ? dpi : 0.0f;
}

float UiScale::displayDpi() {
  return g_dpi;
}

}  // namespace bl
