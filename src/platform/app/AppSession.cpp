#include "platform/app/AppSession.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/audio/AssetPaths.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/InputBackend.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/StoreLinks.h"
#include "platform/services/UserDataDir.h"
#include "platform/store/SettingsStore.h"

namespace bl::app {
namespace {

// A folder "assets" beside the binary on desktop; on a phone the package's own assets, which
// SDL's RWops open by their path relative to it.
std::string AssetRoot() {
  if (const char* env = std::getenv("BUSLINE_ASSETS")) return env;
#ifdef __ANDROID__
  return "";
#endif
  std::string base;
  if (char* p = SDL_GetBasePath()) {
    base = p;
    SDL_free(p);
  }
  return base + "assets";
}

}  // namespace

bool AppSession::StartSdl(std::string* why) {
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    *why = SDL_GetError();
    return false;
  }
  sdl_ = true;
  AssetPaths::SetRoot(AssetRoot());
  return true;
}

void AppSession::OpenStore(const Options& opt, const KeyTable& keys) {
  const std::string dataDir = UserDataDir::Resolve(opt.dataDir);
  SettingsStore::SetKeyTable(keys);
  SettingsStore::Open(dataDir);
  Analytics::SetDataDir(dataDir);
  RewardedVideo::SetMode(opt.ads == "never" ? AdMode::Never : AdMode::Ready);
  // Bots and tests that press a store link must not launch a browser.
  if (opt.headless) StoreLinks::CaptureLinks(true);
}

void AppSession::OpenDevices() {
  AudioDevice::Open();
  InputBackend::Open();
  systems_.emplace(display_);
}

AppSession::~AppSession() {
  if (!sdl_) return;
  // The scene goes first: its behaviours' last writes reach the store, and the store's
  // checkpoint runs while the app's systems still hear of the unload.
  SceneManager::Unload();
  SettingsStore::Close();
  AudioDevice::Close();
  InputBackend::Close();
  display_.Close();
  SDL_Quit();
}

}  // namespace bl::app
