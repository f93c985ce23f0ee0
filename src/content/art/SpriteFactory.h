#pragma once
#include <string>
#include <vector>

namespace art {

// The game's common UI pictures, drawn from signed-distance shapes at start-up and
// registered in Sprites by name. Icons are white on clear (an Image's colour tints them),
// except where a second tone carries meaning (the dial's red zone, the needle).
//   menus:   "panel", "panel-outline" (draw them sliced, border kPanelBorder), "circle",
//            "ring", "arrow-left", "arrow-right", "arrow-up", "arrow-down", "check", "close",
//            "lock", "pause", "star", "play", "home", "video", "coin"
//   driving: "steering-wheel", "pedal", "dial", "needle" (same size as the dial, turning
//            about its centre; 0 degrees points up), "indicator-left", "indicator-right",
//            "hazard", "horn", "headlight", "headlight-off" (also as "light-on" and
//            "light-of", the pictures of the headlight button), "camera", "reset", "siren"
class SpriteFactory {
 public:
  // Registers every picture; later calls do nothing.
  static void RegisterAll();
  static const std::vector<std::string>& Names();
  // Sprite pixels of the rounded corners of "panel" and "panel-outline".
  static constexpr float kPanelBorder = 40.0f;
};

}  // namespace art
