#pragma once
#include <cstddef>
#include <cstdint>

namespace bl {

// Plays a mono clip at a variable speed into interleaved output frames: the engine loop's
// pitch follows the bus's speed without restarting. Runs on the audio thread; no locks, no
// allocation.
class Resampler {
 public:
  // src: mono samples at the output rate. step: source samples per output frame (the pitch).
  Resampler(const int16_t* src, size_t count, bool loop) : src_(src), count_(count), loop_(loop) {}

  // Fills `frames` frames of `channels` samples each. Past the end of a one-shot clip the
  // output is silence and done() turns true.
  void Render(int16_t* out, int frames, int channels, double step);
  void Render(float* out, int frames, int channels, double step);

  bool done() const { return done_; }
  double position() const { return position_; }

  // Fade-in length at the start, so a loop entering mid-wave does not click.
  static constexpr int kFadeInFrames = 220;

 private:
  template <class T>
  void RenderAny(T* out, int frames, int channels, double step);
  float Sample();  // at position_, linearly interpolated; advances nothing

  const int16_t* src_;
  size_t count_;
  bool loop_;
  double position_ = 0.0;
  int faded_ = 0;
  bool done_ = false;
};

}  // namespace bl
