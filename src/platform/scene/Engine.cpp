/*
 * Drives a frame through the registered systems, the current scene, the scheduler and the scene
 * manager in a fixed sequence. The systems sit in one shared list, sorted as they are added, and
 * each phase walks it in that order. The list holds plain pointers it does not own, so a system
 * must be removed before it is destroyed.
 */
#include "platform/scene/Engine.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"

namespace bl {
namespace {
std::vector<EngineSystem*>& Systems() {
  static std::vector<EngineSystem*> s;
  return s;
}
int g_lastSteps = 0;
}  // namespace

void Engine::AddSystem(EngineSystem* system) {
  auto& s = Systems();
  if (std::find(s.begin(), s.end(), system) != s.end()) return;
  s.push_back(system);
  // Stable, so systems of equal order keep their registration order. Changing a system's order
  // later has no effect until another one is added.
  std::stable_sort(s.begin(), s.end(), [](const EngineSystem* a, const EngineSystem* b) {
    return a->order < b->order;
  });
}

void Engine::RemoveSystem(EngineSystem* system) {
  auto& s = Systems();
  s.erase(std::remove(s.begin(), s.end(), system), s.end());
}

const std::vector<EngineSystem*>& Engine::systems() {
  return Systems();
}

int Engine::fixedStepsLastFrame() {
  return g_lastSteps;
}

void Engine::Frame(float unscaledDt) {
  auto& sys = Systems();
  const int steps = Time::BeginFrame(unscaledDt);
  g_lastSteps = steps;
  // Indexing still works if a callback adds a system and the vector reallocates; iterators would
  // not.
  for (size_t i = 0; i < sys.size(); ++i) sys[i]->BeginFrame();
  for (int k = 0; k < steps; ++k) {
    Time::BeginFixedStep();
    if (Scene* s = Scene::current()) {
      s->RunStarts();
      s->RunFixedUpdate();
    }
    for (size_t i = 0; i < sys.size(); ++i) sys[i]->FixedStep(Time::kFixedDeltaTime);
    Time::EndFixedStep();
  }
  if (Scene* s = Scene::current()) {
    // Needed besides the call in the fixed loop, since a frame may have zero steps.
    s->RunStarts();
    s->RunUpdate();
  }
  Scheduler::RunDue();
  if (Scene* s = Scene::current()) s->RunLateUpdate();
  for (size_t i = 0; i < sys.size(); ++i) sys[i]->Render();
  if (Scene* s = Scene::current()) s->FlushDestroys();
  SceneManager::ApplyPending();
  for (size_t i = 0; i < sys.size(); ++i) sys[i]->EndFrame();
}

}  // namespace bl
