#include "platform/app/ScriptRunner.h"

#include <ostream>

#include "platform/app/ScriptVerbs.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/StoreLinks.h"

namespace bl::app {

ScriptRunner::ScriptRunner(AutomationHooks hooks, float dt, std::ostream& out, std::ostream& err)
    : hooks_(std::move(hooks)), dt_(dt), out_(out), err_(err) {}

int ScriptRunner::Run(const ParsedScript& script) {
  size_t linksSaid = StoreLinks::CapturedLinks().size();
  for (const ScriptCommand& c : script.commands) {
    const bool ok = !Stopping() && Execute(c);
    if (stopped_) {
      err_ << "script line " << c.line << ": " << c.source
           << "\n  stopped: the run was asked to end" << std::endl;
      return 1;
    }
    if (!ok) return 1;
    // A link the game opened (captured in a headless run) is said, so a script's reader sees it.
    const auto& links = StoreLinks::CapturedLinks();
    for (; linksSaid < links.size(); ++linksSaid) out_ << "link = " << links[linksSaid] << "\n";
    // The game asked to end (its exit dialog): the run ends there, as it would for a player.
    if (Application::quitRequested()) {
      out_ << "quit = requested by the game" << std::endl;
      return 0;
    }
  }
  return 0;
}

bool ScriptRunner::Stopping() {
  if (!stopped_ && hooks_.stopRequested && hooks_.stopRequested()) stopped_ = true;
  return stopped_;
}

bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
  // A command cut short by a stop is not at fault: Run says where the run stopped.
  if (stopped_) return false;
  err_ << "script line " << c.line << ": " << c.source << "\n  " << what << std::endl;
  return false;
}

void ScriptRunner::Frames(long n) {
  for (long i = 0; i < n && !Stopping(); ++i) hooks_.frame(dt_);
}

GameObject* ScriptRunner::Object(const ScriptCommand& c, const std::string& path) {
  GameObject* o = GameObject::FindPath(path);
  if (!o)
    Fail(c, "no object \"" + path + "\" in scene \"" + SceneManager::activeSceneName() + "\"");
  return o;
}

bool ScriptRunner::Unavailable(const ScriptCommand& c, const std::string& what) {
  return Fail(c, what + " is not available in this run");
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
  if (!c.form) return Fail(c, "unknown command");
  return c.form->run(*this, c);
}

}  // namespace bl::app
