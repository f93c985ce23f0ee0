#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bl::gfx {

struct DeviceOptions {
  std::string title = "Busline";
  int width = 1280;
  int height = 720;
  // No window: draw into an image of width x height (screenshots, tests, benchmarks).
  bool offscreen = false;
  bool vsync = true;
  bool resizable = true;
  bool fullscreen = false;
};

// The window (or offscreen image) and its OpenGL ES 3.0 context.
class GraphicsDevice {
 public:
  // nullptr and a reason when no context can be made: no display and no offscreen GL.
  static std::unique_ptr<GraphicsDevice> Create(const DeviceOptions& options, std::string* error);
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  // Size in pixels of what frames are drawn into (follows window resizes).
  int width() const;
  int height() const;
  // True when drawing into an image instead of a window (asked for, or no display).
  bool offscreen() const;
  const std::string& videoDriver() const;
  const std::string& glRenderer() const;

  // Makes the context current, takes up a changed window size and binds the target.
  void BeginFrame();
  // Shows the frame (window) or finishes it (offscreen).
  void Present();
  // Waits until the GPU has done everything asked of it (for timing).
  void Finish();

  // Offscreen: the image size. Window: the window size (not while fullscreen).
  void SetSize(int width, int height);
  void SetFullscreen(bool on);
  bool fullscreen() const;
  void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
  bool SetVsync(bool on);

  // The current frame as RGBA, top row first. Call after drawing and before Present.
  bool ReadPixels(std::vector<uint8_t>& rgba) const;
  bool SaveScreenshot(const std::string& path, std::string* error = nullptr) const;

 private:
  struct Impl;
  explicit GraphicsDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace bl::gfx
