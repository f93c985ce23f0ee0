#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/SceneFixture.h"
#include "content/LevelScene.h"
#include "gameplay/GameplayScript.h"
#include "platform/audio/AssetPaths.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Analytics.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"

namespace world_test {

// A Career level scene (controller, level UI, camera) on a fresh run with an empty store, into
// which a test puts the bays and checkpoints it needs. Frames are 1/60 s.
class WorldFixture : public bl::test::SceneFixture {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    SceneFixture::SetUp();
    bl::SettingsStore::ResetForTests();
    bl::SettingsStore::OpenInMemory();
    bl::Analytics::UseMemorySink();
    bl::Analytics::Clear();
    bl::AssetPaths::SetRoot(BUSLINE_ASSET_DIR);
    bl::ui::Canvas::SetScreenSize(1920, 1080);
    RegisterLevelScenes();
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level1")) << bl::SceneManager::lastError();
    Step(1);
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) bl::Engine::Frame(kDt);
  }
  void Seconds(float s) { Step(static_cast<int>(s / kDt + 0.5f)); }

  GameplayScript& Controller() { return *bl::GameObject::FindObjectOfType<GameplayScript>(); }

  // A body held by its transform (so moving it is exact) that sets trigger volumes off.
  static bl::GameObject* Body(const std::string& name, const std::string& tag, glm::vec3 pos,
                              glm::vec3 size = {2.5f, 3.0f, 4.0f},
                              bl::GameObject* parent = nullptr) {
    bl::GameObject* o = bl::GameObject::Create(name, parent);
    o->setTag(tag);
    o->transform().setPosition(pos);
    o->AddComponent<bl::BoxCollider>().setSize(size);
    auto& rb = o->AddComponent<bl::Rigidbody>();
    rb.setIsKinematic(true);
    rb.setUseGravity(false);
    return o;
  }
  static bl::GameObject* Volume(const std::string& name, glm::vec3 pos, glm::vec3 size,
                                bl::GameObject* parent = nullptr) {
    bl::GameObject* o = bl::GameObject::Create(name, parent);
    o->transform().setPosition(pos);
    auto& box = o->AddComponent<bl::BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(true);
    return o;
  }
};

}  // namespace world_test
