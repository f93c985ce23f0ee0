#pragma once
#include <cstdint>

namespace bl {

// The game clock. deltaTime() is scaled by timeScale, unscaledDeltaTime() is not; inside a
// physics step deltaTime() is the fixed step.
class Time {
 public:
  static float timeScale;  // 1 while playing, 0 stops the game clock

  static constexpr float kFixedDeltaTime = 0.02f;
  // A longer frame is counted as this long, so a stall cannot make physics spiral.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  static float deltaTime();
  static float unscaledDeltaTime() { return unscaledDelta_; }
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static double fixedTime() { return fixedTime_; }
  static uint64_t frameCount() { return frameCount_; }
  static bool inFixedStep() { return inFixed_; }

  // Engine side: starts a frame of the given real length and returns how many fixed
  // steps are due in it.
  static int BeginFrame(float unscaledDt);
  static void BeginFixedStep();
  static void EndFixedStep();
  static void Reset();

 private:
  static float delta_;
  static float unscaledDelta_;
  static double time_;
  static double unscaledTime_;
  static double fixedTime_;
  static uint64_t frameCount_;
  static bool inFixed_;
};

}  // namespace bl
