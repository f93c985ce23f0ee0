#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/GameRunFixture.h"
#include "content/art/SpriteFactory.h"
#include "content/autopilot/Autopilot.h"
#include "content/levelfile/LevelFiles.h"
#include "content/scenes/GameContent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace e2e {

// The game as it ships, headless: every scene and template registered the way the app does,
// the level files from the build's assets, on a fresh run.
class CareerFixture : public bl::test::GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    levelfile::LevelFiles::SetDirectory("");
    art::SpriteFactory::RegisterAll();
    scenes::MakeGameContent().registerAll();
  }
  void TearDown() override {
    levelfile::LevelFiles::SetDirectory("");
    GameRunFixture::TearDown();
  }

  void LoadLevel1() {
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level1")) << bl::SceneManager::lastError();
    Step(1);
  }
  // Runs frames until `done` holds, at most `limit` seconds of frame time; the seconds taken,
  // or -1.
  float RunUntil(const std::function<bool()>& done, float limit) {
    for (int f = 1; f <= static_cast<int>(limit / kDt); ++f) {
      Step(1);
      if (done()) return static_cast<float>(f) * kDt;
    }
    return -1.0f;
  }

  // The bus the player drives.
  bl::GameObject& Bus() { return Obj("Vehicles/Truck1"); }
  void Autopilot(bool on) {
    std::string why;
    ASSERT_TRUE(autopilot::CareerAutopilot(on, why)) << why;
  }
};

}  // namespace e2e
