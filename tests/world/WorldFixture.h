#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/GameRunFixture.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/MainMenuPlaceholder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace world_test {

// A Career level scene (controller, level UI, camera) on a fresh run, into which a test puts
// the bays and checkpoints it needs.
class WorldFixture : public bl::test::GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    scenes::RegisterLevelStages();
    // Where home buttons and unusable stored progress lead.
    scenes::RegisterMainMenuPlaceholder();
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level1")) << bl::SceneManager::lastError();
    Step(1);
  }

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
