#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace bl::test {

// A loaded scene with one canvas on a 1920x1080 screen, and helpers to put widgets on it.
class UiTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    ui::Canvas::SetScreenSize(1920, 1080);
    Load("Ui", [](Scene&) {});
    canvas = MakeCanvas("Canvas");
  }
  void TearDown() override {
    ui::EventSystem::CancelAll();
    SceneFixture::TearDown();
    ui::Canvas::SetScreenSize(1920, 1080);
  }

  GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<ui::Canvas>().sortingOrder = sortingOrder;
    return o;
  }
  // A widget covering [pos, pos + size] of its parent's rectangle, measured from the
  // parent's bottom-left corner.
  GameObject* Widget(const std::string& name, GameObject* parent, glm::vec2 pos, glm::vec2 size,
                     bool image = true) {
    GameObject* o = GameObject::Create(name, parent ? parent : canvas);
    o->AddComponent<ui::RectTransform>().Place({0.0f, 0.0f}, pos, size, {0.0f, 0.0f});
    if (image) o->AddComponent<ui::Image>();
    return o;
  }
  // A button that logs its events into `log` as "<name>:<event>".
  ui::Button& LoggedButton(const std::string& name, GameObject* parent, glm::vec2 pos,
                           glm::vec2 size) {
    GameObject* o = Widget(name, parent, pos, size);
    auto& b = o->AddComponent<ui::Button>();
    b.onPress.push_back([this, name] { log.push_back(name + ":press"); });
    b.onRelease.push_back([this, name] { log.push_back(name + ":release"); });
    b.onClick.push_back([this, name] { log.push_back(name + ":click"); });
    return b;
  }

  GameObject* canvas = nullptr;
  std::vector<std::string> log;
};

}  // namespace bl::test
