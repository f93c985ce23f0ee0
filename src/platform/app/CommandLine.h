#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace bl::app {

struct Options {
  bool headless = false;
  bool help = false;
  bool autopilot = false;
  bool fullscreen = false;
  std::optional<std::string> scene;
  std::optional<long> frames;
  std::optional<double> seconds;
  float dt = 1.0f / 60.0f;
  std::optional<std::string> dataDir;
  std::string ads = "ready";  // ready | never
  std::optional<std::string> script;
  std::optional<std::string> screenshot;
  int width = 1280;
  int height = 720;
  // --safe-area L,T,R,B: insets in UI units, as a phone with a notch would report.
  glm::vec4 safeArea{0.0f};
  // --dpi N: the display's pixels per inch, instead of what SDL reports (or a headless run's
  // none); with it the UI is sized for a phone's screen (UiScale).
  std::optional<float> dpi;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace bl::app
