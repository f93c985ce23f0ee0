#pragma once
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

namespace bl {

// A sound on a scene object. An enabled source with playOnAwake starts its clip each time
// it is enabled (so an enabled looping source plays and a disabled one is silent); Play()
// starts it from the beginning. Disabling the source, deactivating or destroying its object
// stops it. The clip is loaded when the source is made (and again when its object wakes, for
// a clip named later), so that playing it in the level never reads a file.
class AudioSource : public Component {
 public:
  std::string clip;  // <asset dir>/sounds/<clip>.wav
  bool loop = false;
  bool playOnAwake = true;

  AudioSource() = default;
  explicit AudioSource(std::string clipName, bool looping = false, bool playWhenEnabled = true);

  // Does nothing on a disabled source or an inactive object.
  void Play();
  void Stop();
  bool isPlaying() const;

  // 0..1; reaches a playing sound at once.
  void setVolume(float v);
  float volume() const { return volume_; }
  // Playback speed; a looping clip follows changes while it plays (the engine's revs).
  void setPitch(float p);
  float pitch() const { return pitch_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Voice voice_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
};

}  // namespace bl
