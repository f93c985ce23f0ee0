#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

class Scene;

// Scenes by exact name. A load requested during a frame takes effect at the end of it, after
// the requesting operation and the rest of the frame have run.
class SceneManager {
 public:
  // Fills the new scene; returns false (after reporting why) when it cannot be built, and
  // then the current scene stays.
  using Builder = std::function<bool(Scene&)>;

  static void Register(std::string name, Builder builder);
  static bool Exists(std::string_view name);
  static std::vector<std::string> Names();

  // Deferred. An unknown name is reported and returns false; the current scene stays.
  static bool LoadScene(std::string_view name);
  static void ReloadCurrent();
  // Immediate: for start-up, tools and tests, never from inside a frame.
  static bool LoadSceneNow(std::string_view name);
  static bool HasPending();
  // Called by the frame loop at the end of a frame.
  static void ApplyPending();
  // Drops the loaded scene (disabling and destroying its objects).
  static void Unload();

  static Scene* current();
  static std::string activeSceneName();
  // Bumped at every completed load, so a waiting script can tell a reload happened.
  static int loadCount();
  // Reason of the last failed load ("" when the last load succeeded).
  static const std::string& lastError();
};

}  // namespace bl
