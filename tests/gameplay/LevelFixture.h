#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/GameRunFixture.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/MainMenuPlaceholder.h"
#include "gameplay/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gameplay_test {

// A fresh run with the game's level scenes registered.
class LevelFixture : public bl::test::GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    scenes::RegisterLevelStages();
    // Where home buttons and unusable stored progress lead.
    scenes::RegisterMainMenuPlaceholder();
  }

  // Loads a scene as the game does and runs its first frame.
  void LoadScene(const std::string& name) {
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow(name)) << bl::SceneManager::lastError();
    Step(1);
  }
  void LoadLevel(int n = 1) { LoadScene("Level" + std::to_string(n)); }
  // Level 1 past its objective dialog, with one frame run.
  void StartLevel1() {
    LoadLevel(1);
    Tap("OkButtonClicked");
    Step(1);
  }
  // A collider on a fresh object with this tag, for handing straight to a trigger handler.
  bl::Collider& Body(const std::string& tag) {
    bl::GameObject* o = bl::GameObject::Create("body-" + tag);
    o->setTag(tag);
    return o->AddComponent<bl::BoxCollider>();
  }

  void RunReal(float seconds) { Seconds(seconds); }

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

  std::vector<std::string> EventTexts(bl::ProgressionStatus status) {
    std::vector<std::string> out;
    for (auto& e : bl::Analytics::Events())
      if (e.status == status) out.push_back(e.text);
    return out;
  }

  void StoreLevel(int mode, int level) {
    bl::SettingsStore::SetInt(keys::CurrentMode, mode);
    bl::SettingsStore::SetInt(keys::CurrentLevelKey(mode), level);
  }
};

}  // namespace gameplay_test
