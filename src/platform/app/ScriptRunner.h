#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/app/Script.h"

namespace bl {
class GameObject;
}

namespace bl::app {

// What a script needs from the running game, so the runner itself stays free of windows,
// input devices and widgets. Each returns false with a reason when it cannot do the thing.
struct AutomationHooks {
  std::function<void(float dt)> frame;
  std::function<bool(GameObject&, std::string& why)> tap;
  std::function<bool(GameObject&, int pointer, std::string& why)> press;
  std::function<bool(GameObject&, int pointer, std::string& why)> release;
  std::function<bool(int pointer, glm::vec2 uiPoint, std::string& why)> drag;
  std::function<bool(const std::string& key, bool down, std::string& why)> key;
  std::function<bool(const std::string& axis, float value, std::string& why)> axis;
  std::function<void(float x)> tilt;
  std::function<bool(bool on, std::string& why)> autopilot;
  std::function<bool(const std::string& file, std::string& why)> screenshot;
  std::function<std::optional<std::string>(GameObject&)> text;
  // True once the run is asked to end (a signal, the window closed): the script stops at the
  // next frame.
  std::function<bool()> stopRequested;
};

// Runs a parsed script against the game. Returns the process exit status: 0 when every
// command succeeded, 1 at the first failure (after printing the line and what was found) or
// when the run was asked to stop (after saying at which line).
class ScriptRunner {
 public:
  ScriptRunner(AutomationHooks hooks, float dt, std::ostream& out, std::ostream& err);
  int Run(const ParsedScript& script);
  // Runs one command; false after reporting a failure.
  bool Execute(const ScriptCommand& c);

  // What the verbs (ScriptVerbs) work with.
  const AutomationHooks& hooks() const { return hooks_; }
  std::ostream& out() { return out_; }
  void Frames(long n);
  // Reports the command's failure; always false.
  bool Fail(const ScriptCommand& c, const std::string& what);
  // Fails for a hook this run was not given ("tapping is not available in this run").
  bool Unavailable(const ScriptCommand& c, const std::string& what);
  // The object at a path, or nullptr after failing with where it was looked for.
  GameObject* Object(const ScriptCommand& c, const std::string& path);
  float dt() const { return dt_; }

 private:
  AutomationHooks hooks_;
  bool Stopping();

  float dt_;
  bool stopped_ = false;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace bl::app
