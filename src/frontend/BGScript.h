#pragma once

// The main menu's tap-to-continue cover. For now only its class-level flag, which the home
// buttons of a level set so that the menu opens without the cover.
class BGScript {
 public:
  static bool BGG;
};
