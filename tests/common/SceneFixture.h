#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

namespace bl::test {

// A fresh run with one scene whose content the test builds.
class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Unload();
    RunState::Reset();
  }
  void TearDown() override {
    SceneManager::Unload();
    RunState::Reset();
  }
  // Registers and loads a scene built by fn.
  void Load(const std::string& name, std::function<void(Scene&)> fn) {
    SceneManager::Register(name, [fn](Scene& s) {
      fn(s);
      return true;
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow(name));
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }
};

}  // namespace bl::test
