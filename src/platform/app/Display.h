#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/input/InputEvent.h"

namespace bl::gfx {
class GraphicsDevice;
class Renderer;
}  // namespace bl::gfx

namespace bl::app {

// The window (or an offscreen image), its renderer and the device events of each frame.
// A headless run has none until a screenshot asks for an offscreen one.
class Display {
 public:
  Display();
  ~Display();

  // A real window; fails with a reason when there is no display to put it on.
  bool OpenWindow(const Options& options, std::string* why);
  // An offscreen image of the given size, for screenshots of a headless run.
  bool EnsureOffscreen(int width, int height, std::string* why);
  // The size of a headless run's pictures (--size); the UI lays out for it from the start.
  void SetOffscreenSize(int width, int height);
  bool hasRenderer() const { return renderer_ != nullptr; }
  gfx::Renderer* renderer() { return renderer_.get(); }
  gfx::GraphicsDevice* device() { return device_.get(); }

  // Starts the frame's input: clears last frame's edges, then feeds what scripts queued and
  // what the devices sent.
  void PumpEvents(float unscaledDt, std::atomic<bool>& quit);
  // Input a script wants delivered at the start of the next frame.
  void QueueInput(const InputEvent& e) { queued_.push_back(e); }
  // Draws the loaded scene and its UI (the frame loop's render step).
  void Render();
  void Present();
  // Writes the last drawn frame, drawing one now if nothing has been drawn yet.
  bool Screenshot(const std::string& path, std::string* why);
  bool quitRequested() const { return quit_; }
  // Keeps the canvas's safe area at the insets the phone reports for its notch, read now and
  // again whenever the window turns or changes size (nothing to read on a desktop).
  void FollowSystemInsets();
  void Close();

 private:
  void Draw();
  void ReadInsets();
  std::unique_ptr<gfx::GraphicsDevice> device_;
  std::unique_ptr<gfx::Renderer> renderer_;
  std::vector<InputEvent> queued_;
  bool window_ = false;
  bool quit_ = false;
  bool drawn_ = false;
  bool systemInsets_ = false;
  int offscreenWidth_ = 1280;
  int offscreenHeight_ = 720;
};

}  // namespace bl::app
