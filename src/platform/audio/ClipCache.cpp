/*
 * Loads WAV files on first request and keeps them in the one form the current output needs. Get
 * looks a name up and calls Load on a miss, which reads the whole file, works out its length and
 * then converts it according to the settings from Configure. With a mixer rate of 0 the file is
 * still decoded, so lengths are real and bad files are still reported.
 */
#include "platform/audio/ClipCache.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AssetPaths.h"
#include "platform/core/Log.h"

namespace bl {
namespace {
// SDL_RWFromFile also reads from inside an Android package, where plain files do not exist.
bool ReadWhole(const std::string& path, std::vector<uint8_t>& bytes) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  const Sint64 size = SDL_RWsize(rw);
  bool ok = size >= 0;
  if (ok) {
    bytes.resize(static_cast<size_t>(size));
    // An empty file counts as read here and is turned down later by the WAV parser.
    ok = size == 0 || SDL_RWread(rw, bytes.data(), 1, bytes.size()) == bytes.size();
  }
  SDL_RWclose(rw);
  return ok;
}

// Converts decoded audio to 16-bit mono at the given rate.
bool ToMono(const SDL_AudioSpec& fmt, const Uint8* data, Uint32 len, int rate,
            std::vector<int16_t>& out) {
  SDL_AudioStream* s =
      SDL_NewAudioStream(fmt.format, fmt.channels, fmt.freq, AUDIO_S16SYS, 1, rate);
  if (!s) return false;
  // The flush pushes out samples the stream still holds back for resampling, so the end of the
  // clip is not lost.
  bool ok = SDL_AudioStreamPut(s, data, static_cast<int>(len)) == 0 && SDL_AudioStreamFlush(s) == 0;
  if (ok) {
    out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(s)) / sizeof(int16_t));
    const int got =
        SDL_AudioStreamGet(s, out.data(), static_cast<int>(out.size() * sizeof(int16_t)));
    ok = got >= 0;
    if (ok) out.resize(static_cast<size_t>(got) / sizeof(int16_t));
  }
  SDL_FreeAudioStream(s);
  return ok;
}
}  // namespace

void ClipCache::Configure(int mixerRate, bool resampled) {
  // Clips already loaded are in the form for the old settings, so they must go.
  Clear();
  mixerRate_ = mixerRate;
  resampled_ = resampled;
}

const AudioClip* ClipCache::Get(std::string_view name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    std::string key(name);
    // A failed load is stored as null, so it is neither retried nor logged again until Clear.
    it = clips_.emplace(key, Load(key)).first;
  }
  return it->second.get();
}

void ClipCache::Clear() {
  for (auto& [name, clip] : clips_) {
    if (clip && clip->chunk) Mix_FreeChunk(clip->chunk);
  }
  clips_.clear();
}

std::unique_ptr<AudioClip> ClipCache::Load(const std::string& name) {
  if (name.empty()) {
    LogError("audio: a sound was played with no clip name; it stays silent");
    return nullptr;
  }
  const std::string path = AssetPaths::Sound(name);
  std::vector<uint8_t> bytes;
  if (!ReadWhole(path, bytes)) {
    LogError("audio: sound clip '" + name + "' is missing (" + path + "); it stays silent");
    return nullptr;
  }
  SDL_AudioSpec fmt;
  Uint8* data = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &fmt,
                      &data, &len)) {
    LogError("audio: sound clip '" + name + "' (" + path + ") is not a readable WAV file (" +
             SDL_GetError() + "); it stays silent");
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->name = name;
  const int frameBytes = SDL_AUDIO_BITSIZE(fmt.format) / 8 * fmt.channels;
  // For 16-bit stereo at 44100 Hz a frame is 4 bytes, so 176400 bytes last 1 second.
  clip->seconds =
      frameBytes > 0 && fmt.freq > 0 ? static_cast<double>(len) / frameBytes / fmt.freq : 0.0;
  bool ok = true;
  if (mixerRate_ > 0 && resampled_) {
    ok = ToMono(fmt, data, len, mixerRate_, clip->mono);
  } else if (mixerRate_ > 0) {
    // The file bytes are wrapped afresh because the first wrapper was closed by SDL_LoadWAV_RW.
    clip->chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    ok = clip->chunk != nullptr;
  }
  SDL_FreeWAV(data);
  if (!ok) {
    LogError("audio: sound clip '" + name + "' (" + path + ") cannot be converted for playback (" +
             SDL_GetError() + "); it stays silent");
    return nullptr;
  }
  return clip;
}

}  // namespace bl
