#pragma once
#include <functional>

#include "platform/app/RewardedVideoCard.h"
#include "platform/app/ScriptRunner.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiSystem.h"

namespace bl::app {

class Display;

// The app's own turns in the frame: pointer routing and the rewarded-video card at its start,
// the drawing of the frame, and the settings commit at its end.
class AppSystems {
 public:
  explicit AppSystems(Display& display);
  ~AppSystems();
  AppSystems(const AppSystems&) = delete;
  AppSystems& operator=(const AppSystems&) = delete;

 private:
  struct Store : EngineSystem {
    void EndFrame() override;
    void SceneUnloading() override;
  } store_;
  struct Draw : EngineSystem {
    Display* display = nullptr;
    void Render() override;
  } draw_;
  ui::UiSystem ui_;
  RewardedVideoCard adCard_;
};

// Script commands on this display: pointers through the UI's hit test, keys and axes through
// the input layer, pictures from the renderer.
AutomationHooks MakeAutomationHooks(Display& display, std::function<void(float)> frame);

}  // namespace bl::app
