/*
 * Chooses the data folder: the override exactly as given, even when empty, then SDL's per-user
 * folder, then a relative fallback.
 */
#include "platform/services/UserDataDir.h"

#include <SDL.h>

#include "platform/core/Log.h"

#ifndef BUSLINE_PUBLISHER
#error "BUSLINE_PUBLISHER is a build setting"
#endif

namespace bl {

std::string UserDataDir::Resolve(std::optional<std::string> overrideDir) {
  if (overrideDir) return *overrideDir;
  char* pref = SDL_GetPrefPath(BUSLINE_PUBLISHER, "busline");
  if (!pref) {
    const std::string fallback = "busline-data";
    LogError(std::string("no per-user data folder (") + SDL_GetError() + "); using ./" + fallback);
    return fallback;
  }
  std::string dir(pref);
  // SDL allocated the string, so it is copied first and released with SDL's own call.
  SDL_free(pref);
  return dir;
}

}  // namespace bl
