#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/app/ScriptRunner.h"
#include "platform/store/KeyTable.h"

namespace bl::app {

// What the game adds to the engine at start-up: its scenes and templates, its default first
// scene, the keys it keeps between runs, and optional automation pieces (the level autopilot).
struct GameContent {
  std::function<void()> registerAll;
  KeyTable settingsKeys;
  std::string firstScene;
  std::function<bool(bool on, std::string& why)> autopilot;
};

// The whole program: settings, services, devices, the main loop and automation.
// Returns the process exit status.
int RunApp(const std::vector<std::string>& args, const GameContent& content);

}  // namespace bl::app
