/*
 * Turns two stored numbers into the renderer's shadow mode and view distance, checking them on
 * every read. Both Cycle methods step from the checked value, store the result and then call
 * Apply(). Apply() reads the store again instead of taking the new value, so the store has to be
 * written first.
 */
#include "gameplay/GraphicsQuality.h"

#include "gameplay/SettingsKeys.h"
#include "platform/render/RenderQuality.h"
#include "platform/store/SettingsStore.h"

int GraphicsQuality::Shadows() {
  const int s = bl::SettingsStore::GetInt(keys::Shadows, keys::ShadowsDefault);
  return s >= keys::ShadowsOff && s <= keys::ShadowsFull ? s : keys::ShadowsDefault;
}

int GraphicsQuality::DrawDistance() {
  const int d = bl::SettingsStore::GetInt(keys::DrawDistance, keys::DrawDistanceDefault);
  return d == keys::DrawDistanceNear || d == keys::DrawDistanceFar ? d : keys::DrawDistanceDefault;
}

int GraphicsQuality::CycleDrawDistance() {
  // Anything but near steps to near, so a broken stored value that reads as the default still
  // lands on one of the two choices.
  const int next =
      DrawDistance() == keys::DrawDistanceNear ? keys::DrawDistanceFar : keys::DrawDistanceNear;
  bl::SettingsStore::SetInt(keys::DrawDistance, next);
  Apply();
  return next;
}

const char* GraphicsQuality::DrawDistanceLabel(int metres) {
  return metres == keys::DrawDistanceFar ? "VIEW: FAR" : "VIEW: NEAR";
}

void GraphicsQuality::Apply() {
  bl::RenderQuality::drawDistance = static_cast<float>(DrawDistance());
  switch (Shadows()) {
    case keys::ShadowsOff:
      bl::RenderQuality::shadows = bl::gfx::ShadowMode::Off;
      break;
    case keys::ShadowsFull:
      bl::RenderQuality::shadows = bl::gfx::ShadowMode::Full;
      break;
    default:
      bl::RenderQuality::shadows = bl::gfx::ShadowMode::Baked;
      break;
  }
}

int GraphicsQuality::CycleShadows() {
  // The modulo wraps the last setting round: with off at 0 and full at 2, full gives (2 + 1) % 3 =
  // 0, which is off again.
  const int next = (Shadows() + 1) % (keys::ShadowsFull + 1);
  bl::SettingsStore::SetInt(keys::Shadows, next);
  Apply();
  return next;
}

const char* GraphicsQuality::ShadowsLabel(int shadows) {
  switch (shadows) {
    case keys::ShadowsOff:
      return "SHADOWS: OFF";
    case keys::ShadowsFull:
      return "SHADOWS: FULL";
    default:
      return "SHADOWS: BAKED";
  }
}
