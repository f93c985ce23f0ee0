#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Engine.h"

namespace bl::ui {

// Feeds the frame's pointer events from Input to the EventSystem at the start of the frame,
// before any game code runs; moves of the mouse with no button held become hover moves of
// pointer 0. Lifts every held pointer when the scene changes.
//   static ui::UiSystem ui;  Engine::AddSystem(&ui);
class UiSystem : public EngineSystem {
 public:
  UiSystem() { order = -100; }
  void BeginFrame() override;
  void SceneUnloading() override;

 private:
  glm::vec2 lastMouse_{0.0f};
};

}  // namespace bl::ui
