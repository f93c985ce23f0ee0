#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "platform/input/InputEvent.h"
#include "platform/input/PointerSpace.h"

union SDL_Event;

namespace bl {

// How the screen is turned relative to the device's natural (portrait) orientation.
enum class ScreenTurn { Portrait, Landscape, LandscapeFlipped, PortraitFlipped };

// Turns SDL events into the game's input events. Engine-internal: only src/platform
// includes it. The one piece of state is which SDL finger holds which pointer id.
class InputEvents {
 public:
  InputEvents() { fingers_.fill(kFree); }

  // Nothing for events the game does not use (key repeats, other mouse buttons, mouse
  // events that SDL made up from touches, and touches it made up from the mouse).
  std::optional<InputEvent> Translate(const SDL_Event& e, const PointerSpace& space);

  // An accelerometer reading (m/s^2 in device axes) as the game sees it: in g, pointing
  // the way gravity pulls, in the axes of the screen as it is turned.
  static glm::vec3 AccelerationInG(const float deviceMs2[3], ScreenTurn turn);
  static std::optional<Key> KeyFromSdl(int32_t keycode);

  // Fingers in use take pointer ids 1..kMaxFingers.
  static constexpr int kMaxFingers = 10;

 private:
  static constexpr int64_t kFree = INT64_MIN;
  int TakeFinger(int64_t finger);
  int FindFinger(int64_t finger) const;
  std::array<int64_t, kMaxFingers> fingers_;
};

}  // namespace bl
