/*
 * Steps a fractional read position through a mono clip, blends neighbouring samples and writes
 * each result to every channel. Position, fade count and end flag persist, so each call continues
 * where the last stopped.
 */
#include "platform/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace bl {

float Resampler::Sample() {
  const size_t i = static_cast<size_t>(position_);
  const float frac = static_cast<float>(position_ - static_cast<double>(i));
  const float a = src_[i];
  size_t j = i + 1;
  // The last sample blends toward sample 0 when looping, otherwise toward itself, so the second
  // read stays inside the clip.
  if (j >= count_) j = loop_ ? 0 : i;
  const float b = src_[j];
  return (a + (b - a) * frac) * (1.0f / 32768.0f);
}

template <class T>
void Resampler::RenderAny(T* out, int frames, int channels, double step) {
  step = std::clamp(step, 0.01, 16.0);
  for (int f = 0; f < frames; ++f) {
    float v = 0.0f;
    if (!done_ && count_ > 0) {
      v = Sample();
      if (faded_ < kFadeInFrames) v *= static_cast<float>(faded_++) / kFadeInFrames;
      position_ += step;
      if (position_ >= static_cast<double>(count_)) {
        if (loop_) {
          // Keeps the overshoot so the pitch stays even: with 100 samples, 99.5 plus a step of 1.0
          // wraps to 0.5, not 0.
          position_ = std::fmod(position_, static_cast<double>(count_));
        } else {
          done_ = true;
        }
      }
    } else {
      done_ = true;
    }
    T s;
    if constexpr (std::is_same_v<T, float>) {
      s = v;
    } else {
      s = static_cast<T>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
    for (int c = 0; c < channels; ++c) out[f * channels + c] = s;
  }
}

void Resampler::Render(int16_t* out, int frames, int channels, double step) {
  RenderAny(out, frames, channels, step);
}

void Resampler::Render(float* out, int frames, int channels, double step) {
  RenderAny(out, frames, channels, step);
}

}  // namespace bl
