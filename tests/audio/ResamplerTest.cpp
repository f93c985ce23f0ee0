/*
 * Feeds generated clips to Resampler and inspects the samples it renders: pitch by counting zero
 * crossings, level by the peak, and the end of a clip by silence. One Resampler keeps its place
 * between Render calls, so a clip can be drawn in pieces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/Resampler.h"

using namespace bl;

namespace {

// One cycle of a sine over `period` samples, repeated `cycles` times.
std::vector<int16_t> Sine(int period, int cycles) {
  std::vector<int16_t> s(static_cast<size_t>(period * cycles));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<int16_t>(std::lround(16000 * std::sin(2 * M_PI * i / period)));
  return s;
}

// Zero counts as positive, so a sample that lands exactly on it is not counted twice: -1, 0, 1 is
// one crossing.
int ZeroCrossings(const std::vector<float>& v, size_t from) {
  int n = 0;
  for (size_t i = from + 1; i < v.size(); ++i) n += (v[i - 1] < 0) != (v[i] < 0);
  return n;
}

TEST(Resampler, SpeedScalesThePitchAndLoopsCarryOnAcrossTheSeam) {
  const auto src = Sine(100, 4);
  struct Case {
    double step;
    int expectedPeriod;
  };
  for (const Case c : {Case{1.0, 100}, Case{2.0, 50}, Case{0.5, 200}}) {
    SCOPED_TRACE(c.step);
    // The clip has 400 samples, so 4000 frames at step 2 read 8000 and pass the seam many times.
    Resampler r(src.data(), src.size(), true);
    std::vector<float> out(4000);
    r.Render(out.data(), static_cast<int>(out.size()), 1, c.step);
    EXPECT_FALSE(r.done());
    // Past the fade-in, each period has two zero crossings, seams included.
    const size_t from = Resampler::kFadeInFrames + 10;
    const double periods = static_cast<double>(out.size() - from) / c.expectedPeriod;
    EXPECT_NEAR(ZeroCrossings(out, from), 2 * periods, 2.0);
    // The level survives resampling.
    float peak = 0;
    for (size_t i = from; i < out.size(); ++i) peak = std::max(peak, std::fabs(out[i]));
    EXPECT_NEAR(peak, 16000.0f / 32768.0f, 0.02f);
  }
}

TEST(Resampler, OneShotEndsInSilenceAfterItsLengthAtThatSpeed) {
  const auto src = Sine(100, 10);  // 1000 samples
  Resampler r(src.data(), src.size(), false);
  std::vector<int16_t> out(2 * 600);  // stereo frames
  r.Render(out.data(), 490, 2, 2.0);
  EXPECT_FALSE(r.done());
  // 490 frames at step 2 used 980 of the 1000 samples, so 10 more finish the clip. The buffer
  // still holds the first call's sound, so the zeros below must have been written.
  r.Render(out.data(), 110, 2, 2.0);
  EXPECT_TRUE(r.done());
  // The last 100 frames are past the end: silence on both channels.
  for (int f = 10; f < 110; ++f) {
    EXPECT_EQ(out[f * 2], 0) << f;
    EXPECT_EQ(out[f * 2 + 1], 0) << f;
  }
}

TEST(Resampler, EveryOutputChannelCarriesTheMonoClipAndTheStartFadesIn) {
  // A constant clip, so any change in the output comes from the fade.
  const std::vector<int16_t> src(1000, 20000);
  Resampler r(src.data(), src.size(), true);
  std::vector<int16_t> out(6 * 400);
  r.Render(out.data(), 400, 6, 1.0);
  EXPECT_EQ(out[0], 0);
  for (int f = 1; f < Resampler::kFadeInFrames; ++f) EXPECT_LE(out[(f - 1) * 6], out[f * 6]);
  for (int c = 0; c < 6; ++c) EXPECT_NEAR(out[399 * 6 + c], 20000 * 32767 / 32768, 2) << c;
}

TEST(Resampler, AnEmptyClipIsSilentAndDone) {
  // Looping is on, so wrapping round a length of zero must not hang. The buffer starts at 1 to
  // show that silence is really written.
  Resampler r(nullptr, 0, true);
  std::vector<float> out(8, 1.0f);
  r.Render(out.data(), 4, 2, 1.0);
  EXPECT_TRUE(r.done());
  for (float v : out) EXPECT_EQ(v, 0.0f);
}

}  // namespace
