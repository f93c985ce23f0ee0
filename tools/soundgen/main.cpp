// Synthesises every sound of the game into a folder of WAV files:
//   soundgen OUTPUT_DIR
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "Clips.h"
#include "WavFile.h"
#include "content/art/ClipNames.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "soundgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  // Every name the game may load needs a recipe, and every recipe a name.
  std::set<std::string_view> names(art::clips::kAll.begin(), art::clips::kAll.end());
  for (const auto& r : soundgen::Recipes()) {
    if (!names.erase(r.name)) {
      std::fprintf(stderr, "soundgen: recipe '%.*s' has no clip name\n",
                   static_cast<int>(r.name.size()), r.name.data());
      return 1;
    }
  }
  for (auto missing : names) {
    std::fprintf(stderr, "soundgen: clip '%.*s' has no recipe\n", static_cast<int>(missing.size()),
                 missing.data());
    return 1;
  }
  for (const auto& r : soundgen::Recipes()) {
    const auto path = dir / (std::string(r.name) + ".wav");
    std::string error;
    if (!soundgen::WriteFileAtomically(path.string(), soundgen::EncodeWav(r.make()), error)) {
      std::fprintf(stderr, "soundgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
