#pragma once
#include <cstdint>
#include <string_view>

namespace bl {

// A sound started by AudioDevice::Play. The default value is "no sound"; a handle stays safe
// to use after its sound has ended (it then reports not playing).
struct Voice {
  int channel = -1;
  uint32_t serial = 0;
  bool valid() const { return channel >= 0; }
};

struct PlayParams {
  float volume = 1.0f;  // 0..1, times the master volume
  bool loop = false;
  float pitch = 1.0f;  // playback speed; a loop's pitch may change while it plays
};

// The sound output: clips by name from <asset root>/sounds, a fixed set of channels, master
// and per-sound volume. Without a sound device (none present, or a headless run) every call
// still works and sounds keep their lengths, silently, so the game behaves the same.
// Main thread only.
class AudioDevice {
 public:
  struct Options {
    bool enabled = true;  // false: silent on purpose (headless), nothing is reported
    int channels = 32;
    int frequency = 44100;
  };

  // Opens the sound device. When that fails the game runs silently and says so once on
  // stderr; returns whether real output is running.
  static bool Open(const Options& options);
  static bool Open() { return Open(Options{}); }
  // Stops every sound, frees the clips and closes the device.
  static void Close();
  static bool isOpen();

  // A clip that cannot be loaded is reported once (with the path looked for) and then plays
  // as silence: Play returns an invalid voice and nothing breaks.
  static Voice Play(std::string_view clip, const PlayParams& params = {});
  static void Stop(Voice voice);
  static bool IsPlaying(Voice voice);
  static void SetVolume(Voice voice, float volume);
  static void SetPitch(Voice voice, float pitch);
  static void StopAll();
  // Silences the whole device while the app is away, voices kept where they were.
  static void SetPaused(bool paused);
  static bool paused();

  static void SetMasterVolume(float volume);
  static float masterVolume();

  // Whether the clip can be played; loads it now (e.g. at scene load) rather than later.
  static bool Preload(std::string_view clip);
  // Length of a clip in seconds at normal speed, 0 when it cannot be played.
  static double ClipLength(std::string_view clip);
  // Sounds playing now (one channel each), out of channelCount().
  static int channelsInUse();
  static int channelCount();
};

}  // namespace bl
