/*
 * Tests AudioDevice from opening the output to the mixed samples, on clips the fixture writes to a
 * temporary folder. Play takes a clip name and hands back a Voice, the handle used to ask about,
 * change or stop that sound. With a device, sounds run in real time on SDL's dummy driver, so
 * those tests sleep; in silent mode they age on the game clock, which the test steps by hand. The
 * last test captures the final mix in a callback on the audio thread, with a mutex guarding the
 * shared buffer.
 */
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "audio/AudioFixture.h"
#include "platform/time/Time.h"

using namespace bl;
using namespace std::chrono_literals;

namespace {

// Moves on by one character after a match, so overlapping matches count too: "aa" occurs twice in
// "aaa".
int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Waits, in real time, until the voice has finished on its own.
bool EndsWithin(Voice v, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (AudioDevice::IsPlaying(v)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

using AudioDeviceTest = test::AudioFixture;

TEST_F(AudioDeviceTest, MissingOrBrokenClipIsReportedOnceAndPlaysAsSilence) {
  std::ofstream(root_ / "sounds" / "broken.wav") << "this is not a wave file";
  struct Case {
    const char* clip;
    const char* says;
  };
  for (bool device : {false, true}) {
    SCOPED_TRACE(device ? "with a device" : "silent");
    // Open tells whether real output was opened, so a silent start returns false without being an
    // error.
    EXPECT_EQ(AudioDevice::Open({.enabled = device}), device);
    for (const Case c : {Case{"nowhere", "missing"}, Case{"broken", "not a readable WAV"}}) {
      ::testing::internal::CaptureStderr();
      const Voice first = AudioDevice::Play(c.clip, {.loop = true});
      const Voice second = AudioDevice::Play(c.clip);
      const std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_FALSE(first.valid());
      EXPECT_FALSE(second.valid());
      EXPECT_FALSE(AudioDevice::IsPlaying(first));
      // Two plays give one message. The second pass of the outer loop expects it again, so the
      // record of a reported clip must not outlive Close and the next Open.
      EXPECT_EQ(Occurrences(err, c.says), 1) << err;
      EXPECT_NE(err.find(AssetPaths::Sound(c.clip)), std::string::npos) << err;
      EXPECT_EQ(AudioDevice::ClipLength(c.clip), 0.0);
    }
    EXPECT_EQ(AudioDevice::channelsInUse(), 0);
    AudioDevice::Close();
  }
}

TEST_F(AudioDeviceTest, LoopHoldsAChannelUntilStoppedAndOneShotsEndByThemselves) {
  Tone("hum", 200, 0.5);
  Tone("blip", 1000, 0.05);
  ASSERT_TRUE(AudioDevice::Open());
  const Voice loop = AudioDevice::Play("hum", {.loop = true});
  ASSERT_TRUE(loop.valid());
  EXPECT_TRUE(AudioDevice::IsPlaying(loop));
  EXPECT_EQ(AudioDevice::channelsInUse(), 1);

  // Plain and variable-speed one-shots both finish and give their channel back.
  for (float pitch : {1.0f, 1.5f}) {
    const Voice blip = AudioDevice::Play("blip", {.pitch = pitch});
    ASSERT_TRUE(blip.valid());
    EXPECT_EQ(AudioDevice::channelsInUse(), 2);
    EXPECT_TRUE(EndsWithin(blip, 2000ms)) << pitch;
    EXPECT_EQ(AudioDevice::channelsInUse(), 1);
  }

  // The loop outlives its clip's length, until stopped.
  std::this_thread::sleep_for(600ms);
  EXPECT_TRUE(AudioDevice::IsPlaying(loop));
  AudioDevice::Stop(loop);
  EXPECT_FALSE(AudioDevice::IsPlaying(loop));
  EXPECT_EQ(AudioDevice::channelsInUse(), 0);

  // A stale handle stays stale when its channel is reused.
  const Voice next = AudioDevice::Play("hum", {.loop = true});
  // The same channel number is what makes the next checks count: a handle compared by channel
  // alone would show the old loop as playing, and stopping it would cut off the new sound.
  EXPECT_EQ(next.channel, loop.channel);
  EXPECT_FALSE(AudioDevice::IsPlaying(loop));
  AudioDevice::Stop(loop);
  EXPECT_TRUE(AudioDevice::IsPlaying(next));
  AudioDevice::StopAll();
  EXPECT_EQ(AudioDevice::channelsInUse(), 0);
}

TEST_F(AudioDeviceTest, WhenEveryChannelIsBusyFurtherSoundsAreDroppedWithOneMessage) {
  Tone("hum", 200, 0.5);
  // The pass with a device goes first and must print the message. The silent pass drops the same
  // two sounds but is expected to say nothing.
  for (bool device : {true, false}) {
    SCOPED_TRACE(device ? "with a device" : "silent");
    AudioDevice::Open({.enabled = device, .channels = 4});
    ::testing::internal::CaptureStderr();
    int started = 0;
    for (int i = 0; i < 6; ++i) started += AudioDevice::Play("hum", {.loop = true}).valid();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(started, 4);
    EXPECT_EQ(AudioDevice::channelsInUse(), 4);
    // Said once in a run, however often it happens.
    EXPECT_EQ(Occurrences(err, "all 4 channels are busy"), device ? 1 : 0) << err;
    AudioDevice::Close();
  }
}

TEST_F(AudioDeviceTest, SilentOutputKeepsEachSoundForItsLengthOnTheUnscaledClock) {
  Tone("tone", 440, 0.5);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(AudioDevice::Open({.enabled = false}));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");  // headless on purpose: no complaint
  EXPECT_NEAR(AudioDevice::ClipLength("tone"), 0.5, 1e-6);

  const Voice once = AudioDevice::Play("tone");
  const Voice fast = AudioDevice::Play("tone", {.pitch = 2.0f});
  const Voice loop = AudioDevice::Play("tone", {.loop = true});
  // The clip lasts 0.5 s, or 0.25 s at pitch 2. After 0.3 s only the fast one has ended; after 0.6
  // s the plain one has too, and the loop remains.
  Time::timeScale = 0.0f;  // a paused game does not pause its sounds
  Time::BeginFrame(0.3f);
  EXPECT_TRUE(AudioDevice::IsPlaying(once));
  EXPECT_FALSE(AudioDevice::IsPlaying(fast));
  Time::BeginFrame(0.3f);
  EXPECT_FALSE(AudioDevice::IsPlaying(once));
  EXPECT_TRUE(AudioDevice::IsPlaying(loop));
  EXPECT_EQ(AudioDevice::channelsInUse(), 1);
  AudioDevice::Stop(loop);
  EXPECT_EQ(AudioDevice::channelsInUse(), 0);
}

TEST_F(AudioDeviceTest, WithoutASoundDeviceTheGameSaysSoOnceAndRunsSilently) {
  Tone("tone", 440, 0.5);
  // The fixture has already made sure the variable is set, so getenv does not return null, which
  // std::string could not take.
  const std::string saved = std::getenv("SDL_AUDIODRIVER");
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  ::testing::internal::CaptureStderr();
  const bool first = AudioDevice::Open();
  AudioDevice::Close();
  const bool second = AudioDevice::Open();
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Put back so that later tests in this process can open their driver again.
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_FALSE(AudioDevice::isOpen());
  EXPECT_EQ(Occurrences(err, "runs silently"), 1) << err;
  // A failed open still leaves a working silent output, so callers need no special case for a
  // machine without sound.
  const Voice v = AudioDevice::Play("tone", {.loop = true});
  EXPECT_TRUE(AudioDevice::IsPlaying(v));
}

// What reaches the speakers, captured after the final mix.
std::mutex g_captureLock;
// Filled on the audio thread and emptied by the test, so this and the flag below are touched only
// under g_captureLock.
std::vector<int16_t> g_capture;
bool g_capturing = false;

// len is in bytes and a sample takes two, so 4096 bytes append 2048 samples, with the channels
// interleaved.
void SDLCALL CaptureMix(void*, Uint8* stream, int len) {
  std::lock_guard<std::mutex> lock(g_captureLock);
  if (!g_capturing) return;
  const auto* s = reinterpret_cast<const int16_t*>(stream);
  g_capture.insert(g_capture.end(), s, s + len / 2);
}

TEST_F(AudioDeviceTest, PitchVolumeAndMasterVolumeShapeWhatIsHeard) {
  Tone("tone", 441, 1.0);
  ASSERT_TRUE(AudioDevice::Open());
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  // The callback reads the stream as native 16-bit samples, so any other format has to end the
  // test before it is installed.
  ASSERT_EQ(format, AUDIO_S16SYS);
  Mix_SetPostMix(CaptureMix, nullptr);

  struct Case {
    float pitch, laterPitch, volume, master;
    double hz, rms;  // rms as a share of full scale
  };
  // A sine's rms is its peak divided by the square root of 2. The clip peaks at half of full
  // scale, which gives about 0.354.
  const double tone = 0.5 / std::sqrt(2.0);
  const Case cases[] = {
      {1.0f, 1.0f, 1.0f, 1.0f, 441, tone},       {2.0f, 2.0f, 1.0f, 1.0f, 882, tone},
      {1.0f, 1.5f, 1.0f, 1.0f, 661.5, tone},     {1.0f, 1.0f, 0.25f, 1.0f, 441, tone * 0.25},
      {1.0f, 1.0f, 1.0f, 0.5f, 441, tone * 0.5}, {1.0f, 1.0f, 1.0f, 0.0f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pitch " + std::to_string(c.laterPitch) + " volume " + std::to_string(c.volume) +
                 " master " + std::to_string(c.master));
    AudioDevice::SetMasterVolume(c.master);
    const Voice v = AudioDevice::Play("tone", {.volume = c.volume, .loop = true, .pitch = c.pitch});
    ASSERT_TRUE(v.valid());
    // Covers a change of speed in mid-play: the third case starts at 441 Hz and must be heard at
    // 661.5.
    if (c.laterPitch != c.pitch) AudioDevice::SetPitch(v, c.laterPitch);
    std::this_thread::sleep_for(150ms);  // past the mixer's queued buffers and the fade-in
    {
      std::lock_guard<std::mutex> lock(g_captureLock);
      g_capture.clear();
      g_capturing = true;
    }
    std::this_thread::sleep_for(300ms);
    std::vector<int16_t> got;
    {
      std::lock_guard<std::mutex> lock(g_captureLock);
      g_capturing = false;
      got.swap(g_capture);
    }
    AudioDevice::Stop(v);
    const size_t frames = got.size() / static_cast<size_t>(channels);
    // Demands more than a tenth of a second of sound, as a shorter or empty capture would make the
    // figures below meaningless.
    ASSERT_GT(frames, static_cast<size_t>(rate / 10));
    double squares = 0;
    int crossings = 0;
    for (size_t f = 0; f < frames; ++f) {
      const int16_t s = got[f * static_cast<size_t>(channels)];
      squares += static_cast<double>(s) * s;
      // Looks at the first channel only and counts sign changes, two to a cycle. At 441 Hz, 0.3 s
      // holds about 265 of them, and 265 / 2 / 0.3 is close to 441.
      if (f > 0) crossings += (got[(f - 1) * static_cast<size_t>(channels)] < 0) != (s < 0);
    }
    const double rms = std::sqrt(squares / frames) / 32768.0;
    // The tolerance is a fixed share of the full tone, about 0.035, so it also works for the muted
    // case, where a relative one would be zero.
    EXPECT_NEAR(rms, c.rms, 0.1 * tone);
    if (c.hz > 0) {
      EXPECT_NEAR(crossings / 2.0 / (static_cast<double>(frames) / rate), c.hz, c.hz * 0.03);
    }
  }
  // Takes the callback off before the fixture closes the device.
  Mix_SetPostMix(nullptr, nullptr);
}

}  // namespace
