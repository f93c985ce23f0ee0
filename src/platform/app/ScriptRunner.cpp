#include "platform/app/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/StoreLinks.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

namespace bl::app {
namespace {

std::string FormatFloat(double v) {
  std::ostringstream s;
  s << std::setprecision(6) << v;
  return s.str();
}

// A settings value read with the key's default from the settings table (0 when unknown).
std::string ReadStore(const std::string& key, const std::string& type) {
  const auto def = SettingsStore::DefaultFor(key);
  if (type == "int") {
    int d = 0;
    if (def) d = def->isFloat ? static_cast<int>(def->floatValue) : def->intValue;
    return std::to_string(SettingsStore::GetInt(key, d));
  }
  float d = 0.0f;
  if (def) d = def->isFloat ? def->floatValue : static_cast<float>(def->intValue);
  return FormatFloat(SettingsStore::GetFloat(key, d));
}

}  // namespace

ScriptRunner::ScriptRunner(AutomationHooks hooks, float dt, std::ostream& out, std::ostream& err)
    : hooks_(std::move(hooks)), dt_(dt), out_(out), err_(err) {}

int ScriptRunner::Run(const ParsedScript& script) {
  size_t linksSaid = StoreLinks::CapturedLinks().size();
  for (const ScriptCommand& c : script.commands) {
    if (!Execute(c)) return 1;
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

bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
  err_ << "script line " << c.line << ": " << c.source << "\n  " << what << std::endl;
  return false;
}

void ScriptRunner::Frames(long n) {
  for (long i = 0; i < n; ++i) hooks_.frame(dt_);
}

GameObject* ScriptRunner::Object(const ScriptCommand& c, const std::string& path) {
  GameObject* o = GameObject::FindPath(path);
  if (!o)
    Fail(c, "no object \"" + path + "\" in scene \"" + SceneManager::activeSceneName() + "\"");
  return o;
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
  const auto& a = c.args;
  const std::string& v = c.verb;
  std::string why;
  auto unavailable = [&](const char* what) {
    return Fail(c, std::string(what) + " is not available in this run");
  };

  if (v == "scene") {
    if (!SceneManager::Exists(a[0])) return Fail(c, "unknown scene \"" + a[0] + "\"");
    const int before = SceneManager::loadCount();
    SceneManager::LoadScene(a[0]);
    Frames(1);  // the load lands at the end of this frame
    if (SceneManager::loadCount() == before || SceneManager::activeSceneName() != a[0])
      return Fail(c, "scene \"" + a[0] + "\" did not load: " + SceneManager::lastError());
    Frames(1);  // its objects start
    return true;
  }
  if (v == "frames") {
    Frames(std::atol(a[0].c_str()));
    return true;
  }
  if (v == "seconds") {
    const double s = std::atof(a[0].c_str());
    Frames(static_cast<long>(std::ceil(s / dt_ - 1e-9)));
    return true;
  }
  if (v == "tap" || v == "press" || v == "release") {
    GameObject* o = Object(c, a[0]);
    if (!o) return false;
    const int pointer = a.size() > 1 ? std::atoi(a[1].c_str()) : 0;
    bool ok = false;
    if (v == "tap") {
      if (!hooks_.tap) return unavailable("tapping");
      ok = hooks_.tap(*o, why);
    } else {
      auto& hook = v == "press" ? hooks_.press : hooks_.release;
      if (!hook) return unavailable("pointer input");
      ok = hook(*o, pointer, why);
    }
    return ok || Fail(c, why);
  }
  if (v == "drag") {
    if (!hooks_.drag) return unavailable("pointer input");
    const glm::vec2 p(std::atof(a[1].c_str()), std::atof(a[2].c_str()));
    return hooks_.drag(std::atoi(a[0].c_str()), p, why) || Fail(c, why);
  }
  if (v == "key") {
    if (!hooks_.key) return unavailable("keyboard input");
    if (a[1] == "tap") {
      if (!hooks_.key(a[0], true, why)) return Fail(c, why);
      Frames(1);
      return hooks_.key(a[0], false, why) || Fail(c, why);
    }
    return hooks_.key(a[0], a[1] == "down", why) || Fail(c, why);
  }
  if (v == "axis") {
    if (!hooks_.axis) return unavailable("axis input");
    return hooks_.axis(a[0], static_cast<float>(std::atof(a[1].c_str())), why) || Fail(c, why);
  }
  if (v == "tilt") {
    if (!hooks_.tilt) return unavailable("the accelerometer");
    hooks_.tilt(static_cast<float>(std::atof(a[0].c_str())));
    return true;
  }
  if (v == "store") {
    if (a[0] == "set") {
      if (a[2] == "int")
        SettingsStore::SetInt(a[1], std::atoi(a[3].c_str()));
      else
        SettingsStore::SetFloat(a[1], static_cast<float>(std::atof(a[3].c_str())));
      return true;
    }
    out_ << a[1] << " = " << ReadStore(a[1], a[2]) << std::endl;
    return true;
  }
  if (v == "expect") {
    const std::string& what = a[0];
    if (what == "scene") {
      const std::string now = SceneManager::activeSceneName();
      return now == a[1] || Fail(c, "the scene is \"" + now + "\"");
    }
    if (what == "active") {
      GameObject* o = Object(c, a[1]);
      if (!o) return false;
      const bool want = a[2] == "true";
      return o->activeInHierarchy() == want ||
             Fail(c, "\"" + a[1] + "\" is " + (o->activeInHierarchy() ? "active" : "inactive"));
    }
    if (what == "text") {
      GameObject* o = Object(c, a[1]);
      if (!o) return false;
      std::optional<std::string> t = hooks_.text ? hooks_.text(*o) : std::nullopt;
      if (!t) return Fail(c, "\"" + a[1] + "\" has no text label");
      return *t == a[2] || Fail(c, "the text is \"" + *t + "\"");
    }
    if (what == "store") {
      const std::string got = ReadStore(a[1], a[2]);
      const double want = std::atof(a[3].c_str());
      const double tol = a.size() > 4 ? std::atof(a[4].c_str()) : (a[2] == "int" ? 0.0 : 1e-6);
      return std::abs(std::atof(got.c_str()) - want) <= tol || Fail(c, a[1] + " is " + got);
    }
    if (what == "timescale") {
      const double want = std::atof(a[1].c_str());
      return std::abs(Time::timeScale - want) <= 1e-6 ||
             Fail(c, "the clock speed is " + FormatFloat(Time::timeScale));
    }
  }
  if (v == "print") {
    GameObject* o = Object(c, a[1]);
    if (!o) return false;
    if (a[0] == "text") {
      std::optional<std::string> t = hooks_.text ? hooks_.text(*o) : std::nullopt;
      if (!t) return Fail(c, "\"" + a[1] + "\" has no text label");
      out_ << a[1] << " = " << *t << std::endl;
    } else if (a[0] == "pos") {
      const glm::vec3 p = o->transform().position();
      out_ << a[1] << " = " << FormatFloat(p.x) << " " << FormatFloat(p.y) << " "
           << FormatFloat(p.z) << std::endl;
    } else {
      out_ << a[1] << " = " << (o->activeInHierarchy() ? "true" : "false") << std::endl;
    }
    return true;
  }
  if (v == "autopilot") {
    if (!hooks_.autopilot) return unavailable("an autopilot");
    return hooks_.autopilot(a[0] == "on", why) || Fail(c, why);
  }
  if (v == "screenshot") {
    if (!hooks_.screenshot) return unavailable("rendering");
    return hooks_.screenshot(a[0], why) || Fail(c, why);
  }
  return Fail(c, "unknown command");
}

}  // namespace bl::app
