#include "platform/services/RewardedVideo.h"

#include <algorithm>
#include <utility>

namespace bl {
namespace {

constexpr double kSlack = 1e-6;

struct State {
  AdMode mode = AdMode::Ready;
  bool showing = false;
  double elapsed = 0.0;  // double, so 300 frames of 1/60 s come to 5 s, not 4.99998
  std::function<void(bool)> done;
};

State& S() {
  static State s;
  return s;
}

// Ends the video before answering, so that the answer may start another one.
void Finish(bool watched) {
  State& s = S();
  s.showing = false;
  s.elapsed = 0.0;
  auto done = std::move(s.done);
  s.done = nullptr;
  if (done) done(watched);
}

}  // namespace

void RewardedVideo::SetMode(AdMode mode) {
  S().mode = mode;
}

AdMode RewardedVideo::Mode() {
  return S().mode;
}

bool RewardedVideo::IsReady() {
  return S().mode == AdMode::Ready && !S().showing;
}

void RewardedVideo::Show(std::function<void(bool watched)> done) {
  if (!IsReady()) return;
  State& s = S();
  s.showing = true;
  s.elapsed = 0.0;
  s.done = std::move(done);
}

void RewardedVideo::Tick(float unscaledDt) {
  State& s = S();
  if (!s.showing) return;
  if (unscaledDt > 0.0f) s.elapsed += unscaledDt;  // also keeps a NaN frame time out
  if (s.elapsed >= kSeconds - kSlack) Finish(true);
}

void RewardedVideo::Close() {
  if (S().showing) Finish(false);
}

void RewardedVideo::Cancel() {
  State& s = S();
  s.showing = false;
  s.elapsed = 0.0;
  s.done = nullptr;
}

bool RewardedVideo::IsShowing() {
  return S().showing;
}

float RewardedVideo::SecondsLeft() {
  return S().showing ? static_cast<float>(std::max(0.0, kSeconds - S().elapsed)) : 0.0f;
}

void RewardedVideo::ResetForTests() {
  S() = State{};
}

}  // namespace bl
