/*
 * Draws and registers the menu and driving pictures once per run, and separately offers the list
 * of their names. The drawing is done by MenuIcons and DriveIcons; the list is kept by hand and is
 * not built from what they register. Asking for the names draws nothing, so RegisterAll has to run
 * before the pictures themselves are used.
 */
#include "content/art/SpriteFactory.h"

#include "content/art/DriveIcons.h"
#include "content/art/MenuIcons.h"

namespace art {

void SpriteFactory::RegisterAll() {
  // Set before the drawing starts, so a repeated call returns at once. The flag has no lock, so
  // calls must not overlap on different threads.
  static bool done = false;
  if (done) return;
  done = true;
  MenuIcons::RegisterAll();
  DriveIcons::RegisterAll();
}

const std::vector<std::string>& SpriteFactory::Names() {
  // Has to match the Register calls in MenuIcons.cpp and DriveIcons.cpp: a picture added, renamed
  // or dropped there needs the same change here. Spelling counts too, as "light-of" is registered
  // with one f. The list is built on the first call and kept, so the returned reference stays
  // valid afterwards.
  static const std::vector<std::string> names = {"panel",
                                                 "panel-outline",
                                                 "circle",
                                                 "ring",
                                                 "arrow-left",
                                                 "arrow-right",
                                                 "arrow-up",
                                                 "arrow-down",
                                                 "check",
                                                 "close",
                                                 "lock",
                                                 "pause",
                                                 "star",
                                                 "play",
                                                 "home",
                                                 "video",
                                                 "coin",
                                                 "steering-wheel",
                                                 "pedal",
                                                 "dial",
                                                 "needle",
                                                 "indicator-left",
                                                 "indicator-right",
                                                 "hazard",
                                                 "horn",
                                                 "headlight",
                                                 "headlight-off",
                                                 "light-on",
                                                 "light-of",
                                                 "camera",
                                                 "reset",
                                                 "orbit-left",
                                                 "orbit-right",
                                                 "siren",
                                                 "guide"};
  return names;
}

}  // namespace art
