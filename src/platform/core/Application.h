#pragma once

namespace bl {

// The game asks to end the run (the exit dialog's yes). The main loop and the script runner
// stop after the frame in which it was asked.
class Application {
 public:
  static void Quit();
  static bool quitRequested();
};

}  // namespace bl
