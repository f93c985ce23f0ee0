#include "gameplay/GraphicsQuality.h"

#include "gameplay/SettingsKeys.h"
#include "platform/render/RenderQuality.h"
#include "platform/store/SettingsStore.h"

int GraphicsQuality::Shadows() {
  const int s = bl::SettingsStore::GetInt(keys::Shadows, keys::ShadowsDefault);
  return s >= keys::ShadowsOff && s <= keys::ShadowsFull ? s : keys::ShadowsDefault;
}

void GraphicsQuality::Apply() {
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
