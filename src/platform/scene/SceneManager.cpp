/*
 * Keeps a table of named scene builders, owns the one loaded scene and swaps it for another on
 * request. LoadScene and ReloadCurrent only record a name; ApplyPending later hands it to
 * LoadSceneNow, which builds the replacement beside the old scene and switches only on success.
 * All of this works on a single shared state.
 */
#include "platform/scene/SceneManager.h"

#include <map>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/scene/Engine.h"
#include "platform/time/Time.h"

namespace bl {
namespace {
struct State {
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::unique_ptr<Scene> scene;
  std::optional<std::string> pending;
  int loads = 0;
  std::string lastError;
};
State& S() {
  static State s;
  return s;
}

std::string KnownNames() {
  std::string out;
  for (auto& [n, b] : S().builders) out += (out.empty() ? "\"" : ", \"") + n + "\"";
  return out;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
  S().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::Exists(std::string_view name) {
  return S().builders.find(name) != S().builders.end();
}

std::vector<std::string> SceneManager::Names() {
  std::vector<std::string> out;
  for (auto& [n, b] : S().builders) out.push_back(n);
  return out;
}

// Only the name is checked here; the builder runs later and can still fail. A second request
// before then replaces the first.
bool SceneManager::LoadScene(std::string_view name) {
  if (!Exists(name)) {
    S().lastError = "unknown scene \"" + std::string(name) + "\"";
    LogError(S().lastError + " (known: " + KnownNames() + "); staying in \"" + activeSceneName() +
             "\"");
    return false;
  }
  S().pending = std::string(name);
  return true;
}

void SceneManager::ReloadCurrent() {
  if (S().scene) S().pending = S().scene->name();
}

bool SceneManager::HasPending() {
  return S().pending.has_value();
}

void SceneManager::ApplyPending() {
  if (!S().pending) return;
  // The name is moved out and the request cleared before loading, so a scene that fails is not
  // retried each frame, and a request made during the load survives for the next ApplyPending.
  std::string name = std::move(*S().pending);
  S().pending.reset();
  LoadSceneNow(name);
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  State& s = S();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    s.lastError = "unknown scene \"" + std::string(name) + "\"";
    LogError(s.lastError + " (known: " + KnownNames() + ")");
    return false;
  }
  // Build the new scene first, with its objects asleep, so a scene that cannot be built
  // leaves the player where they were.
  auto next = std::make_unique<Scene>(std::string(name));
  next->BeginBuild();
  bool ok = false;
  try {
    ok = it->second(*next);
  } catch (const std::exception& e) {
    LogError("scene \"" + std::string(name) + "\": " + e.what());
    ok = false;
  }
  // Runs after a failed or throwing builder too, so BeginBuild is matched before next is
  // discarded.
  next->EndBuild(false);
  if (!ok) {
    s.lastError = "scene \"" + std::string(name) + "\" could not be built";
    LogError(s.lastError + (s.scene ? "; staying in \"" + s.scene->name() + "\"" : ""));
    return false;
  }
  // Past this point the load can no longer be refused. Systems are told while the old scene still
  // exists, so they can let go of its objects.
  for (EngineSystem* sys : Engine::systems()) sys->SceneUnloading();
  // Whatever stopped the clock (a result dialog, the pause menu, a crash's slow motion)
  // belonged to the scene that is left: every scene starts with it running.
  Time::timeScale = 1.0f;
  // The old scene is destroyed before the new one becomes current, so the two are never awake
  // together.
  s.scene.reset();
  s.scene = std::move(next);
  Scene::SetCurrent(s.scene.get());
  // Objects wake only once their scene is current, so code run by waking can reach it through
  // Scene::current().
  s.scene->AwakenAll();
  ++s.loads;
  s.lastError.clear();
  return true;
}

void SceneManager::Unload() {
  State& s = S();
  if (!s.scene) return;
  for (EngineSystem* sys : Engine::systems()) sys->SceneUnloading();
  s.scene.reset();
  Scene::SetCurrent(nullptr);
  // A load requested earlier is dropped as well, or the next ApplyPending would bring a scene
  // back.
  s.pending.reset();
}

Scene* SceneManager::current() {
  return S().scene.get();
}

std::string SceneManager::activeSceneName() {
  return S().scene ? S().scene->name() : "";
}

int SceneManager::loadCount() {
  return S().loads;
}

const std::string& SceneManager::lastError() {
  return S().lastError;
}

}  // namespace bl
