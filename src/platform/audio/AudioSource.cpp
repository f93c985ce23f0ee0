/*
 * Lets a scene object play one clip at a time through AudioDevice, holding the returned voice to
 * control it. Volume and pitch are stored for the next Play and also sent to the current voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace bl {

AudioSource::AudioSource(std::string clipName, bool looping, bool playWhenEnabled)
    : clip(std::move(clipName)), loop(looping), playOnAwake(playWhenEnabled) {
  // An unnamed clip is skipped, as asking the cache for it would log an error.
  if (!clip.empty()) AudioDevice::Preload(clip);
}

void AudioSource::Awake() {
  if (!clip.empty()) AudioDevice::Preload(clip);
}

void AudioSource::Play() {
  if (!enabled() || !gameObject().activeInHierarchy()) return;
  // Without this the earlier sound would play on with its handle lost.
  AudioDevice::Stop(voice_);
  voice_ = AudioDevice::Play(clip, {.volume = volume_, .loop = loop, .pitch = pitch_});
}

void AudioSource::Stop() {
  AudioDevice::Stop(voice_);
  voice_ = {};
}

bool AudioSource::isPlaying() const {
  return AudioDevice::IsPlaying(voice_);
}

void AudioSource::setVolume(float v) {
  volume_ = std::clamp(std::isfinite(v) ? v : 1.0f, 0.0f, 1.0f);
  AudioDevice::SetVolume(voice_, volume_);
}

void AudioSource::setPitch(float p) {
  pitch_ = std::isfinite(p) ? p : 1.0f;
  AudioDevice::SetPitch(voice_, pitch_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace bl
