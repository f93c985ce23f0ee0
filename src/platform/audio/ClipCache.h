#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace bl {

// A loaded sound.
struct AudioClip {
  std::string name;
  Mix_Chunk* chunk = nullptr;  // with a mixer whose output the resampler cannot write
  std::vector<int16_t> mono;   // at the output rate, for the resampler
  double seconds = 0.0;
};

// Clips by name, loaded on first use from <asset root>/sounds/<name>.wav. A missing or
// unreadable clip is reported once and then stays silent.
class ClipCache {
 public:
  ClipCache() = default;
  ClipCache(const ClipCache&) = delete;
  ClipCache& operator=(const ClipCache&) = delete;
  ~ClipCache() { Clear(); }

  // mixerRate > 0: clips for a mixer at that rate, as mono samples for the resampler or, when
  // it cannot write the mixer's output (resampled = false), as mixer chunks; 0: lengths only.
  // One form each: a chunk is the clip again in the output's channels and sample format.
  void Configure(int mixerRate, bool resampled = true);
  // nullptr when the clip cannot be played.
  const AudioClip* Get(std::string_view name);
  // Frees every clip (the mixer must not be playing any of them).
  void Clear();

 private:
  std::unique_ptr<AudioClip> Load(const std::string& name);

  int mixerRate_ = 0;
  bool resampled_ = true;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace bl
