#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/SceneFixture.h"
#include "gameplay/GameplayScript.h"
#include "platform/audio/AssetPaths.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Engine.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedVideo.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiAutomation.h"

namespace bl::test {

// A fresh run of the game: an empty in-memory store, analytics kept in memory, videos ready,
// the build's assets, a full-HD screen and no UI event left over. Frames are 1/60 s of real
// time with the video service ticking as the main loop does. Which scenes exist is up to the
// fixture built on this one.
class GameRunFixture : public SceneFixture {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    SceneFixture::SetUp();
    SettingsStore::ResetForTests();
    SettingsStore::OpenInMemory();
    Analytics::UseMemorySink();
    Analytics::Clear();
    RewardedVideo::ResetForTests();
    AssetPaths::SetRoot(BUSLINE_ASSET_DIR);
    ui::Canvas::SetScreenSize(1920, 1080);
    ui::EventSystem::CancelAll();
  }
  void TearDown() override {
    ui::EventSystem::CancelAll();
    RewardedVideo::ResetForTests();
    SceneFixture::TearDown();
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      Engine::Frame(kDt);
      RewardedVideo::Tick(kDt);
    }
  }
  void Seconds(float s) { Step(static_cast<int>(s / kDt + 0.5f)); }

  GameplayScript& Controller() {
    auto* c = GameObject::FindObjectOfType<GameplayScript>();
    EXPECT_NE(c, nullptr);
    if (!c) throw std::runtime_error("no gameplay controller in the scene");
    return *c;
  }
  // An object by path, active or not.
  GameObject& Obj(const std::string& path) {
    GameObject* o = GameObject::FindPath(path);
    EXPECT_NE(o, nullptr) << "no object " << path;
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool Active(const std::string& path) { return Obj(path).activeInHierarchy(); }
  // A finger tap at the centre of a UI object, through the real hit test: fails when a
  // player could not tap it (hidden, covered by another widget, not interactable).
  void Tap(const std::string& path) {
    std::string why;
    ASSERT_TRUE(ui::UiAutomation::Tap(Obj(path), &why)) << path << ": " << why;
  }
};

}  // namespace bl::test
