#include "platform/app/App.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/app/AppSession.h"
#include "platform/app/AppSystems.h"
#include "platform/app/DisplayDensity.h"
#include "platform/core/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"

namespace bl::app {
namespace {

std::atomic<bool> g_quit{false};

void OnSignal(int) {
  g_quit = true;
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

}  // namespace

int RunApp(const std::vector<std::string>& args, const GameContent& content) {
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "busline: " << parsed.error << "\n" << UsageText();
    return 2;
  }
  const Options& opt = parsed.options;
  if (opt.help) {
    std::cout << UsageText();
    return 0;
  }

  // A script is checked whole before anything starts.
  ParsedScript script;
  if (opt.script) {
    std::string text;
    if (!ReadFile(*opt.script, text)) {
      std::cerr << "busline: cannot read script \"" << *opt.script << "\"\n";
      return 2;
    }
    script = ParseScript(text, opt.dt);
    if (!script.error.empty()) {
      std::cerr << "busline: " << *opt.script << ": " << script.error << "\n";
      return 2;
    }
  }

  if (opt.headless) {
    // No device is touched: the dummy drivers keep audio timing and offscreen drawing real.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  AppSession session;
  std::string why;
  if (!session.StartSdl(&why)) {
    std::cerr << "busline: cannot start SDL: " << why << "\n";
    return 3;
  }
  session.OpenStore(opt, content.settingsKeys);
  Display& display = session.display();
  display.SetOffscreenSize(opt.width, opt.height);
  if (!opt.headless && !display.OpenWindow(opt, &why)) {
    std::cerr << "busline: " << why << "\n";
    return 3;
  }
  ApplyDisplayDensity(opt, !opt.headless);
  session.OpenDevices();
  ui::Canvas::SetSafeArea(opt.safeArea);
  // A notch the phone reports counts unless the command line simulates one.
  if (opt.safeArea == glm::vec4(0.0f)) display.FollowSystemInsets();

  if (content.registerAll) content.registerAll();
  const std::string first = opt.scene.value_or(content.firstScene);
  if (!SceneManager::LoadSceneNow(first)) {
    std::cerr << "busline: cannot start in scene \"" << first << "\": " << SceneManager::lastError()
              << "\n";
    return 2;
  }

  int status = 0;
  auto frame = [&](float dt) {
    display.PumpEvents(dt, g_quit);
    Engine::Frame(dt);
    display.Present();
  };

  // The autopilot takes the bus before the first frame, so it drives while a script runs as
  // in a plain run. A script run stops when it cannot: its checks would test the wrong driver.
  if (opt.autopilot) {
    std::string failed;
    if (!content.autopilot)
      failed = "this game has no autopilot";
    else if (!content.autopilot(true, failed) && failed.empty())
      failed = "it did not start";
    if (!failed.empty()) {
      std::cerr << "busline: --autopilot: " << failed << "\n";
      if (opt.script) return 1;
    }
  }

  if (opt.script) {
    AutomationHooks hooks = MakeAutomationHooks(display, frame);
    hooks.autopilot = content.autopilot;
    hooks.stopRequested = [&display] { return g_quit || display.quitRequested(); };
    ScriptRunner runner(hooks, opt.dt, std::cout, std::cerr);
    // The first scene has started (its objects have had their first frame) before the
    // script's first line, as after a `scene` command.
    frame(opt.dt);
    status = runner.Run(script);
  } else {
    const long maxFrames = opt.frames.value_or(-1);
    const double maxSeconds = opt.seconds.value_or(-1.0);
    double elapsed = 0.0;
    uint64_t last = SDL_GetPerformanceCounter();
    for (long n = 0; !g_quit && !display.quitRequested() && !Application::quitRequested(); ++n) {
      if (maxFrames >= 0 && n >= maxFrames) break;
      if (maxSeconds >= 0 && elapsed >= maxSeconds - 1e-9) break;
      float dt = opt.dt;
      if (!opt.headless) {
        // A window runs on the real clock.
        const uint64_t now = SDL_GetPerformanceCounter();
        dt = static_cast<float>(static_cast<double>(now - last) /
                                static_cast<double>(SDL_GetPerformanceFrequency()));
        last = now;
        if (n == 0) dt = opt.dt;
      }
      frame(dt);
      elapsed += dt;
    }
  }

  if (opt.screenshot && !display.Screenshot(*opt.screenshot, &why)) {
    std::cerr << "busline: screenshot: " << why << "\n";
    if (status == 0) status = 1;
  }
  return status;
}

}  // namespace bl::app
