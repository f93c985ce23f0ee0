/*
 * Plugs the app's own work into the engine's frame and builds the hooks that automation scripts
 * call. The constructor registers four member systems, which the engine then calls back: Draw
 * renders through the display, while Store commits the settings at frame end and checkpoints them
 * when a scene unloads. MakeAutomationHooks needs no AppSystems object; it turns script commands
 * into UI, input and display calls.
 */
#include "platform/app/AppSystems.h"

#include "platform/app/Display.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace bl::app {

AppSystems::AppSystems(Display& display) {
  store_.order = 1000;  // last: every write of the frame is in
  // Set before draw_ is registered, because Render uses the pointer without a null check.
  draw_.display = &display;
  Engine::AddSystem(&ui_);
  Engine::AddSystem(&adCard_);
  Engine::AddSystem(&draw_);
  Engine::AddSystem(&store_);
}

// The systems are members registered by address, so each must leave the engine before its storage
// goes away.
AppSystems::~AppSystems() {
  Engine::RemoveSystem(&ui_);
  Engine::RemoveSystem(&adCard_);
  Engine::RemoveSystem(&draw_);
  Engine::RemoveSystem(&store_);
}

void AppSystems::Store::EndFrame() {
  SettingsStore::CommitFrame();
}
// The slow part of the store's upkeep goes where a pause is expected anyway.
void AppSystems::Store::SceneUnloading() {
  SettingsStore::Checkpoint();
}
void AppSystems::Draw::Render() {
  display->Render();
}

// The key and screenshot hooks hold a reference to display, so it must outlive the returned hooks.
AutomationHooks MakeAutomationHooks(Display& display, std::function<void(float)> frame) {
  AutomationHooks h;
  h.frame = std::move(frame);
  h.tap = [](GameObject& o, std::string& why) { return ui::UiAutomation::Tap(o, &why); };
  h.press = [](GameObject& o, int p, std::string& why) {
    return ui::UiAutomation::Press(o, p, &why);
  };
  h.release = [](GameObject& o, int p, std::string& why) {
    return ui::UiAutomation::Release(o, p, &why);
  };
  h.drag = [](int p, glm::vec2 at, std::string& why) {
    return ui::UiAutomation::Drag(p, at, &why);
  };
  h.key = [&display](const std::string& name, bool down, std::string& why) {
    const auto key = KeyFromName(name);
    if (!key) {
      why = "unknown key \"" + name + "\"";
      return false;
    }
    // The key goes in as a queued input event; no key state is changed here.
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = *key;
    display.QueueInput(e);
    return true;
  };
  h.axis = [](const std::string& name, float v, std::string& why) {
    if (Input::SetAxisOverride(name, v)) return true;
    why = "unknown axis \"" + name + "\"";
    return false;
  };
  h.tilt = [](float x) { Input::SetTiltOverride(x); };
  h.screenshot = [&display](const std::string& file, std::string& why) {
    return display.Screenshot(file, &why);
  };
  // An object without a Text gives nullopt, which a script can tell apart from a Text that is
  // empty.
  h.text = [](GameObject& o) -> std::optional<std::string> {
    if (auto* t = o.GetComponent<ui::Text>()) return t->text;
    return std::nullopt;
  };
  return h;
}

}  // namespace bl::app
