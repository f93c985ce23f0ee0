#pragma once

union SDL_Event;

namespace bl {

// The SDL side of input, for the app loop: opens game controllers as they are plugged in
// and the accelerometer if the device has one, and feeds every SDL event to Input.
//   after SDL_Init:        InputBackend::Open();
//   each frame:            Input::BeginFrame(dt); while (SDL_PollEvent(&e))
//   InputBackend::Handle(e); window size changes:   handled here (Input's pointer space follows the
//   window)
class InputBackend {
 public:
  static void Open();
  static void Handle(const SDL_Event& e);
  static void Close();
};

}  // namespace bl
