#pragma once
#include <vector>

namespace bl {

// An engine part that takes its turn in the frame (physics, input, rendering, the store).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Before anything else of the frame: input and pointer events.
  virtual void BeginFrame() {}
  // One physics step of Time::kFixedDeltaTime, after every FixedUpdate of the step.
  virtual void FixedStep(float /*dt*/) {}
  // After LateUpdate.
  virtual void Render() {}
  // After destroys and the scene load: nothing of the frame is left to run.
  virtual void EndFrame() {}
  // The scene is about to change (its objects are still there).
  virtual void SceneUnloading() {}
  // Lower runs first.
  int order = 0;
};

// Runs frames: events -> fixed steps (FixedUpdate, physics, contacts) -> Update -> scheduled
// calls -> LateUpdate -> render -> destroys and the pending scene load.
class Engine {
 public:
  static void AddSystem(EngineSystem* system);
  static void RemoveSystem(EngineSystem* system);
  static const std::vector<EngineSystem*>& systems();
  static void Frame(float unscaledDt);
  static int fixedStepsLastFrame();
};

}  // namespace bl
