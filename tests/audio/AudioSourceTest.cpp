#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SceneFixture.h"
#include "platform/audio/AssetPaths.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"

using namespace bl;

namespace {

// The real generated clips through a real mixer (SDL's dummy driver).
class AudioSourceTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SceneFixture::SetUp();
    AssetPaths::SetRoot(BUSLINE_ASSET_DIR);
    ASSERT_TRUE(AudioDevice::Open());
  }
  void TearDown() override {
    SceneFixture::TearDown();
    AudioDevice::Close();
    AssetPaths::SetRoot("");
  }
};

TEST_F(AudioSourceTest, AnEnabledLoopingSourceHoldsAChannelAndADisabledOneDoesNot) {
  AudioSource* siren = nullptr;
  AudioSource* horn = nullptr;
  Load("Bus", [&](Scene&) {
    siren = &GameObject::Create("Siren")->AddComponent<AudioSource>("siren", true);
    horn = &GameObject::Create("Horn")->AddComponent<AudioSource>("horn", true);
    horn->setEnabled(false);
  });
  EXPECT_TRUE(siren->isPlaying());
  EXPECT_FALSE(horn->isPlaying());
  EXPECT_EQ(AudioDevice::channelsInUse(), 1);

  // Switching sounds by enabling and disabling their sources, as the bus equipment does.
  horn->setEnabled(true);
  siren->setEnabled(false);
  Frames(1);
  EXPECT_TRUE(horn->isPlaying());
  EXPECT_FALSE(siren->isPlaying());
  EXPECT_EQ(AudioDevice::channelsInUse(), 1);

  // A loop keeps going frame after frame, well past its clip's length.
  Frames(3);
  EXPECT_TRUE(horn->isPlaying());

  // Hiding the object silences it; showing it again starts the sound again.
  horn->gameObject().SetActive(false);
  EXPECT_EQ(AudioDevice::channelsInUse(), 0);
  horn->gameObject().SetActive(true);
  EXPECT_TRUE(horn->isPlaying());
  EXPECT_EQ(AudioDevice::channelsInUse(), 1);
}

TEST_F(AudioSourceTest, PlayStartsASourceThatWaitsAndOnlyWhenItIsEnabled) {
  AudioSource* fail = nullptr;
  Load("Dialogs", [&](Scene&) {
    fail = &GameObject::Create("LevelFailSound")
                ->AddComponent<AudioSource>("level_failed", false, false);
  });
  EXPECT_FALSE(fail->isPlaying());
  EXPECT_EQ(AudioDevice::channelsInUse(), 0);

  fail->setEnabled(false);
  fail->Play();
  EXPECT_FALSE(fail->isPlaying());

  fail->setEnabled(true);  // no playOnAwake: enabling alone stays silent
  EXPECT_FALSE(fail->isPlaying());
  fail->Play();
  EXPECT_TRUE(fail->isPlaying());
  fail->Play();  // again: starts over on the same source, not a second copy
  EXPECT_EQ(AudioDevice::channelsInUse(), 1);
  fail->Stop();
  EXPECT_FALSE(fail->isPlaying());
  EXPECT_EQ(AudioDevice::channelsInUse(), 0);
}

TEST_F(AudioSourceTest, ManySourcesPlayAtOnceAndStopWhenDestroyedOrTheSceneGoes) {
  std::vector<AudioSource*> sources;
  const std::vector<const char*> loops = {"engine", "indicator", "siren", "train", "footsteps"};
  Load("Traffic", [&](Scene&) {
    for (int i = 0; i < 20; ++i) {
      auto* o = GameObject::Create("Car" + std::to_string(i));
      sources.push_back(&o->AddComponent<AudioSource>(loops[i % loops.size()], true));
    }
  });
  EXPECT_EQ(AudioDevice::channelsInUse(), 20);
  for (AudioSource* s : sources) EXPECT_TRUE(s->isPlaying());

  Destroy(&sources[0]->gameObject());
  Destroy(&sources[1]->gameObject());
  Frames(1);
  EXPECT_EQ(AudioDevice::channelsInUse(), 18);

  SceneManager::Unload();
  EXPECT_EQ(AudioDevice::channelsInUse(), 0);
}

TEST_F(AudioSourceTest, VolumeAndPitchFollowTheSourceWhilePlaying) {
  AudioSource* engine = nullptr;
  Load("Bus", [&](Scene&) {
    engine = &GameObject::Create("Engine")->AddComponent<AudioSource>("engine", true);
  });
  ASSERT_TRUE(engine->isPlaying());
  engine->setPitch(1.8f);
  engine->setVolume(3.0f);
  EXPECT_EQ(engine->volume(), 1.0f);
  engine->setVolume(0.4f);
  EXPECT_FLOAT_EQ(engine->volume(), 0.4f);
  EXPECT_FLOAT_EQ(engine->pitch(), 1.8f);
  // Changing them does not restart or drop the sound.
  EXPECT_TRUE(engine->isPlaying());
  EXPECT_EQ(AudioDevice::channelsInUse(), 1);
}

// Clips are read while the scene is built, so that the first play in a level reads no file.
TEST_F(AudioSourceTest, ASourcesClipIsReadWhenTheSourceIsMadeNotWhenItFirstPlays) {
  AudioSource* quiet = nullptr;
  ::testing::internal::CaptureStderr();
  Load("Bus", [&](Scene&) {
    quiet = &GameObject::Create("Quiet")->AddComponent<AudioSource>("no-such-clip", false, false);
  });
  const std::string atBuild = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(atBuild.find("no-such-clip"), std::string::npos) << "looked for at build: " << atBuild;
  ::testing::internal::CaptureStderr();
  quiet->Play();
  Frames(1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing read or said at play";
  EXPECT_FALSE(quiet->isPlaying());
}

}  // namespace
