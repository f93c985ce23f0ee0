#pragma once
#include <functional>

namespace bl {

enum class AdMode { Ready, Never };

// The rewarded-video service. The local provider shows a full-screen promotional card for
// kSeconds of unscaled frame time (it runs while the game clock is stopped), with a
// countdown and a close button: running to the end reports watched, closing early does not.
// Main thread only; the answer comes from Tick() or Close(), never from inside Show().
class RewardedVideo {
 public:
  static constexpr float kSeconds = 5.0f;

  // From --ads ready|never, so that every path of the game can be played.
  static void SetMode(AdMode mode);
  static AdMode Mode();

  // A video can be shown now (the mode allows it and none is showing).
  static bool IsReady();
  // Starts a video that reports to `done`. Does nothing when not ready: callers check first.
  static void Show(std::function<void(bool watched)> done);

  // Main loop, every frame, with the frame time before the game clock's scaling.
  static void Tick(float unscaledDt);
  // The card's close button: ends the video early.
  static void Close();
  // Ends a showing video without an answer: whoever asked for it went with the scene that
  // was left.
  static void Cancel();

  // For the card's drawing.
  static bool IsShowing();
  static float SecondsLeft();

  // No video showing, mode Ready; a pending answer is dropped.
  static void ResetForTests();
};

}  // namespace bl
