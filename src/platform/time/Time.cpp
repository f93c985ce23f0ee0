#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/base/RunState.h"

namespace bl {

float Time::timeScale = 1.0f;
float Time::delta_ = 0.0f;
float Time::unscaledDelta_ = 0.0f;
double Time::time_ = 0.0;
double Time::unscaledTime_ = 0.0;
double Time::fixedTime_ = 0.0;
uint64_t Time::frameCount_ = 0;
bool Time::inFixed_ = false;

namespace {
RunState::Registrar g_reset([] { Time::Reset(); });
}

float Time::deltaTime() {
  return inFixed_ ? kFixedDeltaTime : delta_;
}

int Time::BeginFrame(float unscaledDt) {
  if (!(unscaledDt >= 0.0f)) unscaledDt = 0.0f;  // also catches NaN
  ++frameCount_;
  unscaledDelta_ = unscaledDt;
  unscaledTime_ += unscaledDt;
  const float scale = std::isfinite(timeScale) ? std::max(0.0f, timeScale) : 0.0f;
  delta_ = std::min(unscaledDt, kMaximumDeltaTime) * scale;
  time_ += delta_;
  // A tiny tolerance so that 50 frames of exactly 0.02 s give 50 steps despite rounding.
  const double due = std::floor((time_ - fixedTime_) / kFixedDeltaTime + 1e-6);
  // Enough steps for the longest counted frame at this clock speed, and no more.
  const int maxSteps = static_cast<int>(
      std::ceil(kMaximumDeltaTime * std::clamp(scale, 1.0f, 50.0f) / kFixedDeltaTime));
  int steps = static_cast<int>(std::max(0.0, due));
  if (steps > maxSteps) {
    steps = maxSteps;
    fixedTime_ = time_ - steps * static_cast<double>(kFixedDeltaTime);
  }
  return steps;
}

void Time::BeginFixedStep() {
  inFixed_ = true;
  fixedTime_ += kFixedDeltaTime;
}

void Time::EndFixedStep() {
  inFixed_ = false;
}

void Time::Reset() {
  timeScale = 1.0f;
  delta_ = unscaledDelta_ = 0.0f;
  time_ = unscaledTime_ = fixedTime_ = 0.0;
  frameCount_ = 0;
  inFixed_ = false;
}

}  // namespace bl
