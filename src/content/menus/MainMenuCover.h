#pragma once

namespace menus {

// The tap-to-continue cover over the main menu: a full-screen title picture and a tap button
// over all of it, run by BGScript.
void BuildMainMenuCover();

}  // namespace menus
