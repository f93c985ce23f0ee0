#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/SceneFixture.h"
#include "content/LevelScene.h"
#include "gameplay/GameplayScript.h"
#include "platform/audio/AssetPaths.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedVideo.h"
#include "platform/store/SettingsKeys.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace gameplay_test {

// A fresh run with an empty in-memory store, analytics kept in memory, videos ready, and
// the game's level scenes registered; frames are 1/60 s of real time.
class LevelFixture : public bl::test::SceneFixture {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    SceneFixture::SetUp();
    bl::SettingsStore::ResetForTests();
    bl::SettingsStore::OpenInMemory();
    bl::Analytics::UseMemorySink();
    bl::Analytics::Clear();
    bl::RewardedVideo::ResetForTests();
    bl::AssetPaths::SetRoot(BUSLINE_ASSET_DIR);
    bl::ui::Canvas::SetScreenSize(1920, 1080);
    bl::ui::EventSystem::CancelAll();
    RegisterLevelScenes();
  }
  void TearDown() override {
    bl::ui::EventSystem::CancelAll();
    bl::RewardedVideo::ResetForTests();
    SceneFixture::TearDown();
  }

  // Loads a scene as the game does and runs its first frame.
  void LoadScene(const std::string& name) {
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow(name)) << bl::SceneManager::lastError();
    Step(1);
  }
  void LoadLevel(int n = 1) { LoadScene("Level" + std::to_string(n)); }

  // Frames of real time, with the video service ticking as the main loop does.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      bl::Engine::Frame(kDt);
      bl::RewardedVideo::Tick(kDt);
    }
  }
  void RunReal(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

  GameplayScript& Controller() {
    auto* c = bl::GameObject::FindObjectOfType<GameplayScript>();
    EXPECT_NE(c, nullptr);
    return *c;
  }
  // An object by path, active or not.
  bl::GameObject& Obj(const std::string& path) {
    bl::GameObject* o = bl::GameObject::FindPath(path);
    EXPECT_NE(o, nullptr) << "no object " << path;
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool Active(const std::string& path) { return Obj(path).activeInHierarchy(); }
  std::string TextOf(const std::string& path) {
    auto* t = Obj(path).GetComponent<bl::ui::Text>();
    return t ? t->text : "<no text>";
  }
  bool ImageOn(const std::string& path) {
    auto* i = Obj(path).GetComponent<bl::ui::Image>();
    return i && i->enabled();
  }
  bool SoundPlaying(const std::string& path) {
    auto* s = Obj(path).GetComponent<bl::AudioSource>();
    return s && s->isPlaying();
  }

  // A finger tap at the centre of a UI object, through the real hit test: fails when a
  // player could not tap it (hidden, covered by another widget, not interactable).
  void Tap(const std::string& path) {
    std::string why;
    ASSERT_TRUE(bl::ui::UiAutomation::Tap(Obj(path), &why)) << path << ": " << why;
  }

  std::vector<std::string> EventTexts(bl::ProgressionStatus status) {
    std::vector<std::string> out;
    for (auto& e : bl::Analytics::Events())
      if (e.status == status) out.push_back(e.text);
    return out;
  }

  void StoreLevel(int mode, int level) {
    bl::SettingsStore::SetInt(bl::keys::CurrentMode, mode);
    bl::SettingsStore::SetInt(bl::keys::CurrentLevelKey(mode), level);
  }
};

}  // namespace gameplay_test
