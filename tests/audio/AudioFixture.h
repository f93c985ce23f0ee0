#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/WavData.h"
#include "platform/audio/AssetPaths.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/RunState.h"

namespace bl::test {

// Sounds from a temporary asset folder that each test fills; the output device is SDL's
// dummy driver, which mixes in real time without a sound card.
class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    root_ = std::filesystem::temp_directory_path() /
            ("busline_audio_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "sounds");
    AssetPaths::SetRoot(root_.string());
    RunState::Reset();
  }
  void TearDown() override {
    AudioDevice::Close();
    AudioDevice::SetMasterVolume(1.0f);
    AssetPaths::SetRoot("");
    std::filesystem::remove_all(root_);
  }
  // A sine clip at 44.1 kHz, half of full scale.
  void Tone(const std::string& name, double hz, double seconds) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * 44100));
    for (size_t i = 0; i < s.size(); ++i)
      s[i] = static_cast<int16_t>(std::lround(16384 * std::sin(2 * M_PI * hz * i / 44100.0)));
    WriteWav((root_ / "sounds" / (name + ".wav")).string(), s, 44100);
  }
  std::filesystem::path root_;
};

}  // namespace bl::test
