#pragma once
#include <optional>
#include <string>

#include "platform/app/AppSystems.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Display.h"
#include "platform/store/KeyTable.h"

namespace bl::app {

// What a run of the game has started: SDL, the settings store and the services writing to
// the data folder, the display, the audio and input devices, the app's frame systems and
// the loaded scene. The destructor stops them in reverse, however the run ends.
class AppSession {
 public:
  AppSession() = default;
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // False with SDL's reason; nothing is started then.
  bool StartSdl(std::string* why);
  void OpenStore(const Options& options, const KeyTable& keys);
  void OpenDevices();
  Display& display() { return display_; }

 private:
  bool sdl_ = false;
  Display display_;
  std::optional<AppSystems> systems_;
};

}  // namespace bl::app
