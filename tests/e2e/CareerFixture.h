#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/SceneFixture.h"
#include "content/Autopilot.h"
#include "content/GameContent.h"
#include "content/LevelFiles.h"
#include "gameplay/GameplayScript.h"
#include "platform/audio/AssetPaths.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedVideo.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SpriteFactory.h"
#include "platform/ui/UiAutomation.h"

namespace e2e {

// The game as it ships, headless: every scene and template registered the way the app does,
// the level files from the build's assets, a fresh run on an empty store. Frames are 1/60 s.
class CareerFixture : public bl::test::SceneFixture {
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
    LevelFiles::SetDirectory("");
    bl::ui::Canvas::SetScreenSize(1920, 1080);
    bl::ui::EventSystem::CancelAll();
    bl::ui::SpriteFactory::RegisterAll();
    MakeGameContent().registerAll();
  }
  void TearDown() override {
    bl::ui::EventSystem::CancelAll();
    LevelFiles::SetDirectory("");
    SceneFixture::TearDown();
  }

  void LoadLevel1() {
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level1")) << bl::SceneManager::lastError();
    Step(1);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      bl::Engine::Frame(kDt);
      bl::RewardedVideo::Tick(kDt);
    }
  }
  void Seconds(float s) { Step(static_cast<int>(s / kDt + 0.5f)); }
  // Runs frames until `done` holds, at most `limit` seconds of frame time; the seconds taken,
  // or -1.
  float RunUntil(const std::function<bool()>& done, float limit) {
    for (int f = 1; f <= static_cast<int>(limit / kDt); ++f) {
      Step(1);
      if (done()) return static_cast<float>(f) * kDt;
    }
    return -1.0f;
  }

  bl::GameObject& Obj(const std::string& path) {
    bl::GameObject* o = bl::GameObject::FindPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool Active(const std::string& path) { return Obj(path).activeInHierarchy(); }
  void Tap(const std::string& path) {
    std::string why;
    ASSERT_TRUE(bl::ui::UiAutomation::Tap(Obj(path), &why)) << path << ": " << why;
  }
  GameplayScript& Controller() { return *bl::GameObject::FindObjectOfType<GameplayScript>(); }
  // The bus the player drives.
  bl::GameObject& Bus() { return Obj("Vehicles/Truck1"); }
  void Autopilot(bool on) {
    std::string why;
    ASSERT_TRUE(CareerAutopilot(on, why)) << why;
  }
};

}  // namespace e2e
