/*
 * Measures the shipped sound files and checks that a separate generator program reproduces them. A
 * table gives each clip's play mode and allowed length; one test holds it against the list of clip
 * names, and the next reads the WAV files and judges their samples by it. The Soundgen tests run
 * the generator through the shell into a scratch folder rebuilt for each test, then compare its
 * output byte for byte with the shipped sounds.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/WavData.h"
#include "content/art/ClipNames.h"

using namespace bl;
using bl::test::ReadBytes;
using bl::test::ReadWav;
using bl::test::WavData;

namespace {

std::string SoundPath(const std::string& dir, std::string_view name) {
  return dir + "/" + std::string(name) + ".wav";
}

const std::string kSounds = std::string(BUSLINE_ASSET_DIR) + "/sounds";

struct ClipCase {
  std::string_view name;
  bool loop;
  double minSeconds, maxSeconds;
};

// What the game expects of each sound: loops are switched on and off by their sources and
// must repeat without a seam; one-shots must start and end in silence.
const ClipCase kClips[] = {
    {art::clips::kClick, false, 0.03, 0.2},        {art::clips::kHorn, true, 0.5, 3.0},
    {art::clips::kIndicator, true, 0.5, 1.2},      {art::clips::kEngine, true, 0.5, 3.0},
    {art::clips::kSiren, true, 1.0, 5.0},          {art::clips::kCrash, false, 0.8, 3.0},
    {art::clips::kLevelComplete, false, 1.0, 4.0}, {art::clips::kLevelFailed, false, 1.0, 4.0},
    {art::clips::kChime, false, 0.3, 2.0},         {art::clips::kFootsteps, true, 0.5, 2.0},
    {art::clips::kTrain, true, 1.0, 4.0},          {art::clips::kDoor, false, 0.5, 2.0},
    {art::clips::kBalloonHit, false, 0.2, 1.0},    {art::clips::kShotMiss, false, 0.1, 0.6},
};

// Size of the lowest 16-bit sample; dividing by it gives a fraction of full scale, so 0.01 is
// about 328 steps.
constexpr double kFull = 32768.0;

TEST(ClipFiles, EveryNamedClipHasACase) {
  for (const char* name : art::clips::kAll) {
    EXPECT_TRUE(std::any_of(std::begin(kClips), std::end(kClips), [&](const ClipCase& c) {
      return c.name == name;
    })) << name;
  }
}

TEST(ClipFiles, EachClipIsAudibleUnclippedAndShapedForHowItIsPlayed) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(std::string(c.name));
    const auto wav = ReadWav(SoundPath(kSounds, c.name));
    // ASSERT leaves the whole test, so one unreadable clip stops the loop; the EXPECT checks let
    // it go on to the next clip.
    ASSERT_TRUE(wav) << "missing or not 16-bit PCM WAV";
    EXPECT_EQ(wav->channels, 1);
    EXPECT_TRUE(wav->rate == 44100 || wav->rate == 22050) << wav->rate;
    EXPECT_GE(wav->seconds(), c.minSeconds);
    EXPECT_LE(wav->seconds(), c.maxSeconds);
    const auto& s = wav->samples;
    // Three samples or more give a nonzero divisor, a first and last sample, and a non-empty list
    // of steps below.
    ASSERT_GT(s.size(), 2u);

    double sum = 0, squares = 0;
    int peak = 0;
    for (int16_t v : s) {
      sum += v;
      squares += static_cast<double>(v) * v;
      peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    const double n = static_cast<double>(s.size());
    EXPECT_LT(peak, 32700) << "clipped";
    EXPECT_GT(std::sqrt(squares / n) / kFull, 0.01) << "close to silent";
    // An offset would thump whenever the sound starts or stops.
    EXPECT_LT(std::fabs(sum / n) / kFull, 0.01) << "DC offset";

    if (c.loop) {
      // Wrapping from the last sample to the first must be no bigger a jump than the
      // clip's own steps, or every repeat clicks.
      std::vector<int> steps;
      for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
      std::sort(steps.begin(), steps.end());
      // The 99th percentile, so that a few sharp jumps inside the clip cannot excuse a bad seam:
      // 22050 samples make 22049 steps, and index 21828 is taken. The floor of 64 spares very
      // smooth clips from failing over a tiny step.
      const int typical = steps[steps.size() * 99 / 100];
      EXPECT_LE(std::abs(s.front() - s.back()), std::max(typical, 64)) << "seam";
    } else {
      EXPECT_LT(std::abs(s.front()) / kFull, 0.01) << "starts with a click";
      EXPECT_LT(std::abs(s.back()) / kFull, 0.01) << "ends with a click";
    }
  }
}

class Soundgen : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("busline_soundgen_" + std::to_string(::getpid()));
    // The process id keeps test processes running side by side apart; an earlier process with the
    // same id may have left a folder.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Exit status of the generator run with args; its stderr lands in err().
  int Run(const std::string& args) {
    // The shell empties stderr.txt at the start of each run, so err() tells of the latest run
    // alone. The args go in as given: callers quote their own paths.
    const std::string cmd = std::string("\"") + BUSLINE_SOUNDGEN + "\" " + args + " 2>\"" +
                            (dir_ / "stderr.txt").string() + "\"";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string err() const {
    std::ifstream f(dir_ / "stderr.txt");
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::filesystem::path dir_;
};

TEST_F(Soundgen, WritesTheSameBytesOnEveryRun) {
  const auto out = (dir_ / "sounds").string();
  // The folder is not made here, so the generator has to create it. stderr.txt lies one level up,
  // out of reach of the .wav check below.
  ASSERT_EQ(Run("\"" + out + "\""), 0) << err();
  for (const char* name : art::clips::kAll) {
    const auto built = ReadBytes(SoundPath(kSounds, name));
    const auto again = ReadBytes(SoundPath(out, name));
    // Two empty reads would compare equal, so an empty shipped file is ruled out first.
    ASSERT_FALSE(built.empty()) << name;
    EXPECT_TRUE(built == again) << name << " differs between runs";
  }
  // Nothing half-written is left behind.
  for (const auto& entry : std::filesystem::directory_iterator(out))
    EXPECT_EQ(entry.path().extension(), ".wav") << entry.path();
}

TEST_F(Soundgen, ReportsBadArgumentsAndUnwritableFolders) {
  EXPECT_EQ(Run(""), 2);
  EXPECT_NE(err().find("usage"), std::string::npos) << err();

  const auto blocker = dir_ / "a_file";
  // The temporary stream closes at the end of this statement, so the file exists before the
  // generator is pointed at it.
  std::ofstream(blocker) << "not a folder";
  EXPECT_EQ(Run("\"" + blocker.string() + "\""), 1);
  EXPECT_NE(err().find(blocker.string()), std::string::npos) << err();
}

}  // namespace
