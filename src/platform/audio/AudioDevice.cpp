/*
 * Plays clips by name on a fixed set of channels, through SDL_mixer when a device is open and
 * otherwise by timing each sound against the unscaled game clock. One State, reached through S(),
 * holds the clips, the slots and the mixer's data. Play fetches a clip, starts it on a channel and
 * stamps that channel's slot with a new serial; later calls hand the returned Voice to Find, which
 * turns it away once the serial differs or the sound is over. A sound that runs out is noticed
 * when Alive next looks at its slot.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/ClipCache.h"
#include "platform/audio/Resampler.h"
#include "platform/base/RunState.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace bl {
namespace {

// A variable-speed voice: its channel plays a silent carrier, and an effect on the channel
// writes the resampled clip in its place. Shared with the audio thread.
struct PitchedVoice {
  // Written by the main thread while RenderPitched reads it, so a new pitch takes effect from the
  // next block of audio.
  std::atomic<float> pitch{1.0f};
  // Set on the audio thread when the clip has run out; Alive reads it, since the looping carrier
  // itself never ends.
  std::atomic<bool> done{false};
  std::optional<Resampler> resampler;
  Uint16 format = 0;
  int channels = 2;
};

struct Slot {
  // Matches the Voice of the sound last started here; 0 belongs to no sound, because nextSerial
  // starts at 1.
  uint32_t serial = 0;
  bool busy = false;
  bool loop = false;
  bool pitched = false;
  double endsAt = 0.0;  // silent output: when a one-shot is over, in unscaled game time
};

struct State {
  bool open = false;
  bool paused = false;
  bool sdlAudio = false;
  int channels = 32;
  int rate = 0;
  Uint16 format = 0;
  int outChannels = 0;
  bool canPitch = false;
  float master = 1.0f;
  uint32_t nextSerial = 1;
  ClipCache clips;
  std::vector<Slot> slots = std::vector<Slot>(32);
  std::unique_ptr<PitchedVoice[]> pitched;
  std::vector<uint8_t> carrierData;
  Mix_Chunk* carrier = nullptr;
};

State& S() {
  static State s;
  return s;
}

// A fresh run starts in silence (and silent-output lengths restart with its clock).
RunState::Registrar g_reset([] { AudioDevice::StopAll(); });

// Maps 0..1 onto the mixer's whole steps up to 128, so 0.5 gives 64.
int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A pitch that is not finite becomes normal speed, and the floor of 0.1 keeps StartSilent from
// dividing by zero.
float ClampPitch(float p) {
  return std::clamp(std::isfinite(p) ? p : 1.0f, 0.1f, 4.0f);
}

// Runs on the audio thread for each block of a pitched channel. The length comes in bytes: 4096
// bytes of 16-bit stereo are 4096 / (2 * 2) = 1024 frames.
void SDLCALL RenderPitched(int, void* stream, int len, void* udata) {
  auto* v = static_cast<PitchedVoice*>(udata);
  if (!v->resampler) return;
  const double step = v->pitch.load(std::memory_order_relaxed);
  if (v->format == AUDIO_F32SYS) {
    const int frames = len / static_cast<int>(sizeof(float) * v->channels);
    v->resampler->Render(static_cast<float*>(stream), frames, v->channels, step);
  } else {
    const int frames = len / static_cast<int>(sizeof(int16_t) * v->channels);
    v->resampler->Render(static_cast<int16_t*>(stream), frames, v->channels, step);
  }
  // Release here pairs with the acquire in Alive.
  if (v->resampler->done()) v->done.store(true, std::memory_order_release);
}

// Whether the slot's sound is still going; frees the slot once it is not.
bool Alive(int ch) {
  State& s = S();
  Slot& slot = s.slots[static_cast<size_t>(ch)];
  if (!slot.busy) return false;
  bool alive;
  if (!s.open) {
    alive = slot.loop || Time::unscaledTime() < slot.endsAt;
  } else if (slot.pitched) {
    alive = !s.pitched[static_cast<size_t>(ch)].done.load(std::memory_order_acquire);
    // The carrier would loop for ever, so the channel must be halted here before the mixer can
    // give it out again.
    if (!alive) Mix_HaltChannel(ch);
  } else {
    alive = Mix_Playing(ch) != 0;
  }
  slot.busy = alive;
  return alive;
}

Slot* Find(Voice v) {
  State& s = S();
  if (v.channel < 0 || v.channel >= static_cast<int>(s.slots.size())) return nullptr;
  Slot& slot = s.slots[static_cast<size_t>(v.channel)];
  // The serial is compared first, so an old handle cannot touch a newer sound on the same channel.
  return slot.serial == v.serial && Alive(v.channel) ? &slot : nullptr;
}

void ReportBusy() {
  LogErrorOnce("audio: all " + std::to_string(S().channels) +
               " channels are busy; a sound was dropped");
}

int StartSilent(const AudioClip& clip, const PlayParams& p) {
  State& s = S();
  for (int ch = 0; ch < static_cast<int>(s.slots.size()); ++ch) {
    if (Alive(ch)) continue;
    // Playback speed shortens or stretches the wait: a 2 second clip at pitch 0.5 ends after 4
    // seconds.
    s.slots[static_cast<size_t>(ch)].endsAt =
        Time::unscaledTime() + clip.seconds / ClampPitch(p.pitch);
    return ch;
  }
  return -1;
}

// What StartMixed returns for a sound it has reported it cannot play (not a busy mixer).
constexpr int kCannotPlay = -2;

int StartMixed(const AudioClip& clip, const PlayParams& p, bool pitched) {
  State& s = S();
  for (int ch = 0; ch < static_cast<int>(s.slots.size()); ++ch) Alive(ch);  // frees ended ones
  if (!pitched) return Mix_PlayChannel(-1, clip.chunk, p.loop ? -1 : 0);
  // The endless loop keeps the effect being called however long the clip is; channel -1 asks for
  // any free one.
  const int ch = Mix_PlayChannel(-1, s.carrier, -1);
  if (ch < 0) return ch;
  // No effect is registered on a free channel, so the audio thread is not reading this yet.
  PitchedVoice& v = s.pitched[static_cast<size_t>(ch)];
  v.done.store(false);
  v.pitch.store(ClampPitch(p.pitch));
  v.format = s.format;
  v.channels = s.outChannels;
  v.resampler.emplace(clip.mono.data(), clip.mono.size(), p.loop);
  // Registered last, because the audio thread may read the voice as soon as this succeeds.
  if (!Mix_RegisterEffect(ch, RenderPitched, nullptr, &v)) {
    Mix_HaltChannel(ch);
    LogErrorOnce(std::string("audio: a sound cannot be played (") + Mix_GetError() + ")");
    return kCannotPlay;
  }
  return ch;
}

void ResetSlots(int channels) {
  State& s = S();
  s.channels = channels;
  s.slots.assign(static_cast<size_t>(channels), Slot{});
}

}  // namespace

bool AudioDevice::Open(const Options& options) {
  State& s = S();
  if (s.open) return true;
  ResetSlots(std::clamp(options.channels, 1, 256));
  // Lengths only until a device is running, so a disabled or failed open still has clips to time.
  s.clips.Configure(0);
  if (!options.enabled) return false;
  auto fail = [&](const char* what) {
    LogErrorOnce(std::string("audio: no sound device (") + what + ": " + SDL_GetError() +
                 "); the game runs silently");
    return false;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("audio init");
  s.sdlAudio = true;
  if (Mix_OpenAudio(std::clamp(options.frequency, 8000, 96000), MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.sdlAudio = false;
    return fail("mixer");
  }
  // The device may have been opened with other settings than those asked for, so what follows uses
  // the real ones.
  Mix_QuerySpec(&s.rate, &s.format, &s.outChannels);
  s.canPitch = (s.format == AUDIO_S16SYS || s.format == AUDIO_F32SYS) && s.outChannels > 0;
  Mix_AllocateChannels(s.channels);
  s.pitched = std::make_unique<PitchedVoice[]>(static_cast<size_t>(s.channels));
  const int sampleBytes = SDL_AUDIO_BITSIZE(s.format) / 8;
  // Zeros are silence in the signed and float formats that can be pitched. With 16-bit stereo this
  // is 1024 * 2 * 2 = 4096 bytes.
  s.carrierData.assign(static_cast<size_t>(1024 * sampleBytes * std::max(1, s.outChannels)), 0);
  // The chunk points into carrierData without copying it, so that buffer must stay unchanged while
  // the carrier is in use.
  s.carrier = Mix_QuickLoad_RAW(s.carrierData.data(), static_cast<Uint32>(s.carrierData.size()));
  s.clips.Configure(s.rate, s.canPitch);
  Mix_MasterVolume(MixVolume(s.master));
  s.open = true;
  return true;
}

void AudioDevice::SetPaused(bool paused) {
  State& s = S();
  s.paused = paused;
  if (s.open) SDL_PauseAudio(paused ? 1 : 0);
}

bool AudioDevice::paused() {
  return S().paused;
}

void AudioDevice::Close() {
  State& s = S();
  if (s.open) {
    // Channels stop first because the clips and the carrier may not be freed while the mixer plays
    // them; the pitched voices go only after the audio thread is done with them.
    Mix_HaltChannel(-1);
    s.clips.Clear();
    Mix_FreeChunk(s.carrier);
    s.carrier = nullptr;
    Mix_CloseAudio();
    s.pitched.reset();
    s.open = false;
  }
  if (s.sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.sdlAudio = false;
  s.clips.Configure(0);
  ResetSlots(s.channels);
}

bool AudioDevice::isOpen() {
  return S().open;
}

Voice AudioDevice::Play(std::string_view clipName, const PlayParams& params) {
  State& s = S();
  const AudioClip* clip = s.clips.Get(clipName);
  if (!clip) return {};
  // Every sound goes through the resampler when it can write the mixer's output, so a clip
  // is kept once (as mono samples) and not again as a mixer chunk.
  const bool pitched = s.open && s.canPitch;
  const int ch = s.open ? StartMixed(*clip, params, pitched) : StartSilent(*clip, params);
  if (ch == kCannotPlay) return {};
  // A negative channel means none was free; one beyond the slots could not be tracked, so it is
  // halted and reported the same way.
  if (ch < 0 || ch >= static_cast<int>(s.slots.size())) {
    if (ch >= 0) Mix_HaltChannel(ch);
    ReportBusy();
    return {};
  }
  if (s.open) Mix_Volume(ch, MixVolume(params.volume));
  Slot& slot = s.slots[static_cast<size_t>(ch)];
  // The count runs on through StopAll and Close, so handles from before either do not match later
  // sounds.
  slot.serial = s.nextSerial++;
  slot.busy = true;
  slot.loop = params.loop;
  slot.pitched = pitched;
  return Voice{ch, slot.serial};
}

void AudioDevice::Stop(Voice voice) {
  Slot* slot = Find(voice);
  if (!slot) return;
  if (S().open) Mix_HaltChannel(voice.channel);
  slot->busy = false;
}

bool AudioDevice::IsPlaying(Voice voice) {
  return Find(voice) != nullptr;
}

void AudioDevice::SetVolume(Voice voice, float volume) {
  if (Find(voice) && S().open) Mix_Volume(voice.channel, MixVolume(volume));
}

void AudioDevice::SetPitch(Voice voice, float pitch) {
  Slot* slot = Find(voice);
  if (slot && slot->pitched)
    S().pitched[static_cast<size_t>(voice.channel)].pitch.store(ClampPitch(pitch));
}

void AudioDevice::StopAll() {
  State& s = S();
  if (s.open) Mix_HaltChannel(-1);
  for (Slot& slot : s.slots) slot.busy = false;
}

void AudioDevice::SetMasterVolume(float volume) {
  State& s = S();
  // Kept even with no device open; Open applies it to the mixer.
  s.master = std::clamp(std::isfinite(volume) ? volume : 1.0f, 0.0f, 1.0f);
  if (s.open) Mix_MasterVolume(MixVolume(s.master));
}

float AudioDevice::masterVolume() {
  return S().master;
}

bool AudioDevice::Preload(std::string_view clip) {
  return S().clips.Get(clip) != nullptr;
}

double AudioDevice::ClipLength(std::string_view clip) {
  const AudioClip* c = S().clips.Get(clip);
  return c ? c->seconds : 0.0;
}

int AudioDevice::channelsInUse() {
  State& s = S();
  int n = 0;
  // Needed with a device too: Alive halts carriers whose clips are over, which Mix_Playing would
  // otherwise still count.
  for (int ch = 0; ch < static_cast<int>(s.slots.size()); ++ch) n += Alive(ch) ? 1 : 0;
  return s.open ? Mix_Playing(-1) : n;
}

int AudioDevice::channelCount() {
  return S().channels;
}

}  // namespace bl
