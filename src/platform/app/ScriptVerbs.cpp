/*
 * Defines the commands of the automation script as a table, each row giving a written form, the
 * function that runs it and, for some, a check. The parser fits a line to a form, stores the
 * numbers it read and calls the check before any command runs; the runner later calls the row's
 * function. Those functions can therefore index arguments and numbers without testing them.
 * Arguments leave out the verb but keep a second naming word, so the path in "expect text PATH" is
 * argument 1. Numbers share the arguments' indexes.
 */
#include "platform/app/ScriptVerbs.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>

#include "platform/app/AppLifecycle.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

namespace bl::app {
namespace {

using Runner = ScriptRunner;
using Line = ScriptCommand;

// Six significant digits hide the noise of a float widened to double: 0.1f prints as 0.1, and
// 1234567 as 1.23457e+06.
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
    // A default of the other type is converted, so a float default of 0.75 reads as 0 here.
    if (def) d = def->isFloat ? static_cast<int>(def->floatValue) : def->intValue;
    return std::to_string(SettingsStore::GetInt(key, d));
  }
  float d = 0.0f;
  if (def) d = def->isFloat ? def->floatValue : static_cast<float>(def->intValue);
  return FormatFloat(SettingsStore::GetFloat(key, d));
}

// The text of the label at the line's path (its second argument).
std::optional<std::string> Label(Runner& r, const Line& c) {
  GameObject* o = r.Object(c, c.args[1]);
  if (!o) return std::nullopt;
  // A run without a text hook ends up like an object without a label. Each empty result has been
  // reported by then, so callers just return false.
  std::optional<std::string> t = r.hooks().text ? r.hooks().text(*o) : std::nullopt;
  if (!t) r.Fail(c, "\"" + c.args[1] + "\" has no text label");
  return t;
}

// The pointer a line names at argument i, when it names one.
std::string CheckPointer(const Line& c, size_t i) {
  // A left-out optional pointer is fine; HoldPointer then uses 0.
  if (i >= c.args.size()) return "";
  const double p = c.numbers[i];
  // The form accepts any whole number for a pointer, so -1 gets this far and is refused here with
  // the valid range.
  if (p >= 0 && p < Input::kPointerCount) return "";
  return "pointer " + c.args[i] + " does not exist (0 to " +
         std::to_string(Input::kPointerCount - 1) + ")";
}

// In press and release the path is argument 0 and the pointer argument 1, while drag has its
// pointer first.
std::string CheckHeldPointer(const Line& c, const ScriptContext&) {
  return CheckPointer(c, 1);
}

// press and release: a held pointer, 0 unless the line names one.
template <auto Hook>
bool HoldPointer(Runner& r, const Line& c) {
  GameObject* o = r.Object(c, c.args[0]);
  if (!o) return false;
  // Hook is a pointer to a member of AutomationHooks, which lets one function serve both press and
  // release.
  const auto& hook = r.hooks().*Hook;
  if (!hook) return r.Unavailable(c, "pointer input");
  const int pointer = c.args.size() > 1 ? static_cast<int>(c.numbers[1]) : 0;
  std::string why;
  return hook(*o, pointer, why) || r.Fail(c, why);
}

// A verb that hands its words to a hook which may refuse with a reason.
bool Hooked(Runner& r, const Line& c, bool given, const char* what,
            const std::function<bool(std::string&)>& call) {
  // The caller says whether the hook is set because call is a lambda around it and is never empty
  // itself. Calling an empty std::function would throw.
  if (!given) return r.Unavailable(c, what);
  std::string why;
  // Fail always returns false, so this gives the hook's own answer and reports only a refusal.
  return call(why) || r.Fail(c, why);
}

// Leading lower-case words name a form, and the words after them are slots: a bar separates the
// allowed choices, and square brackets mark an optional argument. Among rows with the same name
// the first that fits wins, so their order matters if two could take the same line.
const ScriptVerb kVerbs[] = {
    {"scene NAME",
     [](Runner& r, const Line& c) {
       const std::string& name = c.args[0];
       if (!SceneManager::Exists(name)) return r.Fail(c, "unknown scene \"" + name + "\"");
       // The scene asked for may already be the active one, so its name alone cannot show that a
       // load took place; the count can.
       const int before = SceneManager::loadCount();
       SceneManager::LoadScene(name);
       r.Frames(1);  // the load lands at the end of this frame
       if (SceneManager::loadCount() == before || SceneManager::activeSceneName() != name)
         return r.Fail(c, "scene \"" + name + "\" did not load: " + SceneManager::lastError());
       r.Frames(1);  // its objects start
       return true;
     }},
    {"frames N",
     [](Runner& r, const Line& c) {
       r.Frames(static_cast<long>(c.numbers[0]));
       return true;
     }},
    {"seconds S",
     [](Runner& r, const Line& c) {
       // Part of a frame counts as a whole one: 1.1 seconds at 0.25 a frame is 4.4, so 5 frames
       // run. The tiny subtraction keeps rounding noise just above a whole number from adding a
       // frame. The row's check uses the same formula, so keep the two alike.
       r.Frames(static_cast<long>(std::ceil(c.numbers[0] / r.dt() - 1e-9)));
       return true;
     },
     [](const Line& c, const ScriptContext& context) -> std::string {
       // As many frames as `frames` can count, at the run's frame length.
       if (std::ceil(c.numbers[0] / context.dt - 1e-9) <= std::numeric_limits<int>::max())
         return "";
       return "more frames than a count holds at " + FormatFloat(context.dt) + " s a frame";
     }},
    {"tap PATH",
     [](Runner& r, const Line& c) {
       GameObject* o = r.Object(c, c.args[0]);
       if (!o) return false;
       return Hooked(r, c, bool(r.hooks().tap), "tapping",
                     [&](std::string& why) { return r.hooks().tap(*o, why); });
     }},
    {"press PATH [POINTER]", HoldPointer<&AutomationHooks::press>, CheckHeldPointer},
    {"release PATH [POINTER]", HoldPointer<&AutomationHooks::release>, CheckHeldPointer},
    {"drag POINTER X Y",
     [](Runner& r, const Line& c) {
       return Hooked(r, c, bool(r.hooks().drag), "pointer input", [&](std::string& why) {
         const glm::vec2 at(c.numbers[1], c.numbers[2]);
         return r.hooks().drag(static_cast<int>(c.numbers[0]), at, why);
       });
     },
     [](const Line& c, const ScriptContext&) { return CheckPointer(c, 0); }},
    {"key NAME down|up|tap",
     [](Runner& r, const Line& c) {
       return Hooked(r, c, bool(r.hooks().key), "keyboard input", [&](std::string& why) {
         const std::string& key = c.args[0];
         // The form allows only down, up and tap, so what is not down here is up.
         if (c.args[1] != "tap") return r.hooks().key(key, c.args[1] == "down", why);
         if (!r.hooks().key(key, true, why)) return false;
         // The press is held over one frame so the game has a chance to see it before the release.
         r.Frames(1);
         return r.hooks().key(key, false, why);
       });
     },
     [](const Line& c, const ScriptContext&) -> std::string {
       if (KeyFromName(c.args[0])) return "";
       return "unknown key \"" + c.args[0] + "\" (docs/automation.md lists the key names)";
     }},
    {"axis NAME VALUE",
     [](Runner& r, const Line& c) {
       return Hooked(r, c, bool(r.hooks().axis), "axis input", [&](std::string& why) {
         return r.hooks().axis(c.args[0], static_cast<float>(c.numbers[1]), why);
       });
     },
     [](const Line& c, const ScriptContext&) -> std::string {
       if (Input::IsAxisName(c.args[0])) return "";
       return "unknown axis \"" + c.args[0] +
              "\" (Horizontal, Vertical, Jump, Mouse X, Mouse Y, Mouse ScrollWheel)";
     }},
    {"tilt X",
     [](Runner& r, const Line& c) {
       // This hook returns nothing, so a tilt can fail only when the run has no such hook.
       if (!r.hooks().tilt) return r.Unavailable(c, "the accelerometer");
       r.hooks().tilt(static_cast<float>(c.numbers[0]));
       return true;
     }},
    {"store set KEY int WHOLE",
     [](Runner&, const Line& c) {
       // The word "int" follows a slot, so it is an argument as well: "store set coins int 5"
       // gives set, coins, int and 5, with the value at index 3.
       SettingsStore::SetInt(c.args[1], static_cast<int>(c.numbers[3]));
       return true;
     }},
    {"store set KEY float VALUE",
     [](Runner&, const Line& c) {
       // The cast cannot overflow, as the number reader refuses values beyond a float's range.
       SettingsStore::SetFloat(c.args[1], static_cast<float>(c.numbers[3]));
       return true;
     }},
    {"store get KEY int|float",
     [](Runner& r, const Line& c) {
       r.out() << c.args[1] << " = " << ReadStore(c.args[1], c.args[2]) << std::endl;
       return true;
     }},
    {"expect scene NAME",
     [](Runner& r, const Line& c) {
       const std::string now = SceneManager::activeSceneName();
       return now == c.args[1] || r.Fail(c, "the scene is \"" + now + "\"");
     }},
    {"expect active PATH true|false",
     [](Runner& r, const Line& c) {
       GameObject* o = r.Object(c, c.args[1]);
       if (!o) return false;
       const bool active = o->activeInHierarchy();
       return active == (c.args[2] == "true") ||
              r.Fail(c, "\"" + c.args[1] + "\" is " + (active ? "active" : "inactive"));
     }},
    {"expect text PATH \"TEXT\"",
     [](Runner& r, const Line& c) {
       const std::optional<std::string> t = Label(r, c);
       if (!t) return false;
       // The match is exact, including case and spaces.
       return *t == c.args[2] || r.Fail(c, "the text is \"" + *t + "\"");
     }},
    {"expect store KEY int|float VALUE [TOLERANCE]",
     [](Runner& r, const Line& c) {
       const std::string got = ReadStore(c.args[1], c.args[2]);
       // A tolerance on the line is argument 4. Without one, ints must be equal and floats may
       // differ by a millionth.
       const double tolerance =
           c.args.size() > 4 ? c.numbers[4] : (c.args[2] == "int" ? 0.0 : 1e-6);
       // Compared as printed, so a value passes exactly when `store get` shows it.
       return std::abs(std::atof(got.c_str()) - c.numbers[3]) <= tolerance ||
              r.Fail(c, c.args[1] + " is " + got);
     }},
    {"expect timescale VALUE",
     [](Runner& r, const Line& c) {
       // The margin lets a speed kept as a float still match a decimal such as 0.1, which has no
       // exact binary value.
       return std::abs(Time::timeScale - c.numbers[1]) <= 1e-6 ||
              r.Fail(c, "the clock speed is " + FormatFloat(Time::timeScale));
     }},
    {"print text PATH",
     [](Runner& r, const Line& c) {
       const std::optional<std::string> t = Label(r, c);
       if (!t) return false;
       r.out() << c.args[1] << " = " << *t << std::endl;
       return true;
     }},
    {"print pos PATH",
     [](Runner& r, const Line& c) {
       GameObject* o = r.Object(c, c.args[1]);
       if (!o) return false;
       const glm::vec3 p = o->transform().position();
       r.out() << c.args[1] << " = " << FormatFloat(p.x) << " " << FormatFloat(p.y) << " "
               << FormatFloat(p.z) << std::endl;
       return true;
     }},
    {"print active PATH",
     [](Runner& r, const Line& c) {
       GameObject* o = r.Object(c, c.args[1]);
       if (!o) return false;
       r.out() << c.args[1] << " = " << (o->activeInHierarchy() ? "true" : "false") << std::endl;
       return true;
     }},
    {"autopilot on|off",
     [](Runner& r, const Line& c) {
       return Hooked(r, c, bool(r.hooks().autopilot), "an autopilot",
                     [&](std::string& why) { return r.hooks().autopilot(c.args[0] == "on", why); });
     }},
    {"app background|foreground",
     [](Runner&, const Line& c) {
       // These are the calls Display makes for the system's own events. No frame runs here, and
       // while in the background the window is neither drawn nor presented, though a screenshot
       // still draws.
       if (c.args[0] == "background")
         AppLifecycle::EnterBackground();
       else
         AppLifecycle::EnterForeground();
       return true;
     }},
    {"screenshot FILE",
     [](Runner& r, const Line& c) {
       return Hooked(r, c, bool(r.hooks().screenshot), "rendering",
                     [&](std::string& why) { return r.hooks().screenshot(c.args[0], why); });
     }},
};

// Words the parser's message when the verb is known but its second word is not: "expect foo" is
// reported as an unknown expectation "foo", followed by the second words that exist.
const std::pair<std::string_view, std::string_view> kSecondWords[] = {
    {"expect", "expectation"}, {"store", "store command"}, {"print", "value to print"}};

}  // namespace

std::span<const ScriptVerb> ScriptVerbs() {
  // The table is static, so the row pointers that parsed commands keep stay valid for the whole
  // run.
  return kVerbs;
}

std::string_view SecondWordNoun(std::string_view verb) {
  for (const auto& [v, noun] : kSecondWords)
    if (v == verb) return noun;
  // Reached by a verb with two-word forms that has no entry above; one-word forms never need a
  // noun, since their name always matches.
  return "form";
}

}  // namespace bl::app
