#include "platform/app/App.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/app/AppSystems.h"
#include "platform/app/Display.h"
#include "platform/audio/AssetPaths.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/StoreLinks.h"
#include "platform/services/UserDataDir.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SpriteFactory.h"

namespace bl::app {
namespace {

std::atomic<bool> g_quit{false};

void OnSignal(int) {
  g_quit = true;
}

std::string AssetRoot() {
  if (const char* env = std::getenv("BUSLINE_ASSETS")) return env;
  std::string base;
  if (char* p = SDL_GetBasePath()) {
    base = p;
    SDL_free(p);
  }
  return base + "assets";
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
    script = ParseScript(text);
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

  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::cerr << "busline: cannot start SDL: " << SDL_GetError() << "\n";
    return 3;
  }
  AssetPaths::SetRoot(AssetRoot());

  const std::string dataDir = UserDataDir::Resolve(opt.dataDir);
  SettingsStore::SetKeyTable(content.settingsKeys);
  SettingsStore::Open(dataDir);
  Analytics::SetDataDir(dataDir);
  RewardedVideo::SetMode(opt.ads == "never" ? AdMode::Never : AdMode::Ready);
  // Bots and tests that press a store link must not launch a browser.
  if (opt.headless) StoreLinks::CaptureLinks(true);

  Display display;
  if (!opt.headless) {
    std::string why;
    if (!display.OpenWindow(opt, &why)) {
      std::cerr << "busline: " << why << "\n";
      SettingsStore::Close();
      SDL_Quit();
      return 3;
    }
  }
  AudioDevice::Open();
  InputBackend::Open();
  AppSystems systems(display);

  ui::SpriteFactory::RegisterAll();
  if (content.registerAll) content.registerAll();
  const std::string first = opt.scene.value_or(content.firstScene);
  if (!SceneManager::LoadSceneNow(first)) {
    std::cerr << "busline: cannot start in scene \"" << first << "\": " << SceneManager::lastError()
              << "\n";
    AudioDevice::Close();
    SettingsStore::Close();
    SDL_Quit();
    return 2;
  }

  int status = 0;
  auto frame = [&](float dt) {
    display.PumpEvents(dt, g_quit);
    Engine::Frame(dt);
    display.Present();
  };

  if (opt.script) {
    AutomationHooks hooks = MakeAutomationHooks(display, frame);
    hooks.autopilot = content.autopilot;
    ScriptRunner runner(hooks, opt.dt, std::cout, std::cerr);
    // The first scene has started (its objects have had their first frame) before the
    // script's first line, as after a `scene` command.
    frame(opt.dt);
    status = runner.Run(script);
  } else {
    if (opt.autopilot && content.autopilot) {
      std::string why;
      if (!content.autopilot(true, why)) LogError("autopilot: " + why);
    }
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

  if (opt.screenshot) {
    std::string why;
    if (!display.Screenshot(*opt.screenshot, &why)) {
      std::cerr << "busline: screenshot: " << why << "\n";
      if (status == 0) status = 1;
    }
  }

  SceneManager::Unload();
  SettingsStore::Close();
  AudioDevice::Close();
  InputBackend::Close();
  display.Close();
  SDL_Quit();
  return status;
}

}  // namespace bl::app
