#pragma once

namespace bl::app {

// The app leaving the screen and coming back: a phone's home button or a call, a desktop
// window losing focus, or a script's `app background` / `app foreground`. Going away, every
// object of the scene hears the message "OnApplicationPause" with true (the game pauses what
// it must), audio falls silent, frames stop drawing and the store commits and checkpoints, as
// the process may be killed without another word. Coming back, the message comes with false
// and audio resumes; what shows then is the game's to choose.
class AppLifecycle {
 public:
  static void EnterBackground();
  static void EnterForeground();
  static bool inBackground();
};

}  // namespace bl::app
