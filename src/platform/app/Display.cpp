/*
 * Holds the graphics device and its renderer, made together for a window at the start or offscreen
 * when the first screenshot needs them. Each frame takes in queued and device events, draws if
 * there is a window, and presents what was drawn. The UI canvas follows the device's size once
 * there is one, and the size set for headless pictures before that.
 */
#include "platform/app/Display.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/app/AppLifecycle.h"
#include "platform/app/FrameDrawer.h"
#include "platform/app/SystemInsets.h"
#include "platform/audio/AssetPaths.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace bl::app {

Display::Display() = default;
Display::~Display() {
  Close();
}

namespace {
// On failure out is null, and both callers then drop the device, so a device never stays without
// its renderer.
bool MakeRenderer(std::unique_ptr<gfx::Renderer>& out, std::string* why) {
  gfx::RendererOptions ro;
  ro.fontPath = AssetPaths::File("fonts/DejaVuSans.ttf");
  out = gfx::Renderer::Create(ro, why);
  return out != nullptr;
}
}  // namespace

bool Display::OpenWindow(const Options& options, std::string* why) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool offscreenAsked = asked && std::string(asked) == "offscreen";
  gfx::DeviceOptions d;
  d.width = options.width;
  d.height = options.height;
  d.fullscreen = options.fullscreen;
  d.offscreen = offscreenAsked;
  device_ = gfx::GraphicsDevice::Create(d, why);
  if (!device_) return false;
  // Creation can succeed and still give an offscreen device, which counts as a failure here unless
  // the environment asked for it.
  if (device_->offscreen() && !offscreenAsked) {
    device_.reset();
    if (why)
      *why =
          "no display to open a window on (DISPLAY is not set). Run with --headless, or under "
          "xvfb-run, or set SDL_VIDEODRIVER=offscreen to draw without a window";
    return false;
  }
  if (!MakeRenderer(renderer_, why)) {
    device_.reset();
    return false;
  }
  window_ = true;
  ui::Canvas::SetScreenSize(device_->width(), device_->height());
  return true;
}

bool Display::EnsureOffscreen(int width, int height, std::string* why) {
  // An existing device is kept whatever size is asked for, so the first picture of a headless run
  // fixes the size of later ones.
  if (device_) return true;
  gfx::DeviceOptions d;
  d.width = width;
  d.height = height;
  d.offscreen = true;
  d.vsync = false;
  device_ = gfx::GraphicsDevice::Create(d, why);
  if (!device_) return false;
  if (!MakeRenderer(renderer_, why)) {
    device_.reset();
    return false;
  }
  ui::Canvas::SetScreenSize(width, height);
  return true;
}

void Display::PumpEvents(float unscaledDt, std::atomic<bool>& quit) {
  // Goes before the queued events, whose edges it would otherwise clear before the game saw them.
  Input::BeginFrame(unscaledDt);
  for (const InputEvent& e : queued_) Input::Handle(e);
  queued_.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      quit_ = true;
      quit = true;
    }
    // A phone tells of leaving and coming back; a desktop window of losing and regaining focus.
    if (e.type == SDL_APP_WILLENTERBACKGROUND ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
      AppLifecycle::EnterBackground();
    if (e.type == SDL_APP_DIDENTERFOREGROUND ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED))
      AppLifecycle::EnterForeground();
    if (systemInsets_ &&
        ((e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ||
         e.type == SDL_DISPLAYEVENT || e.type == SDL_APP_DIDENTERFOREGROUND))
      ReadInsets();
    // Key repeats are skipped, or holding F11 would keep flipping the window.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat && device_)
      device_->ToggleFullscreen();
    InputBackend::Handle(e);
  }
  // Comes after the event loop, so a resize or fullscreen switch reaches the layout in the same
  // frame.
  if (device_) ui::Canvas::SetScreenSize(device_->width(), device_->height());
}

void Display::FollowSystemInsets() {
  systemInsets_ = true;
  ReadInsets();
}

void Display::ReadInsets() {
  glm::vec4 px;
  if (device_ && ReadSystemInsets(px)) {
    // The size is set first so that the division uses the current scale: 90 pixels at a scale
    // factor of 1.5 become 60 UI units.
    ui::Canvas::SetScreenSize(device_->width(), device_->height());
    ui::Canvas::SetSafeArea(px / ui::Canvas::scaleFactor());
  }
}

void Display::Render() {
  // A headless run draws only when a screenshot asks for it; an app in the background not at
  // all (a phone takes its surface away).
  if (!window_ || AppLifecycle::inBackground()) return;
  Draw();
}

void Display::Draw() {
  // Does not ask for a window as Render does, since Screenshot draws through here in headless runs
  // too.
  if (!device_ || !renderer_) return;
  device_->BeginFrame();
  DrawFrame(*renderer_, device_->width(), device_->height());
  drawn_ = true;
}

void Display::Present() {
  if (device_ && drawn_ && !AppLifecycle::inBackground()) device_->Present();
}

void Display::SetOffscreenSize(int width, int height) {
  offscreenWidth_ = width;
  offscreenHeight_ = height;
  // With a device open, its own size governs the canvas.
  if (!device_) ui::Canvas::SetScreenSize(width, height);
}

bool Display::Screenshot(const std::string& path, std::string* why) {
  if (!device_ && !EnsureOffscreen(offscreenWidth_, offscreenHeight_, why)) return false;
  // Draw the current state so the picture matches what the frame loop last produced.
  Draw();
  return device_->SaveScreenshot(path, why);
}

void Display::Close() {
  // The renderer goes first, while the device it was made on still exists.
  renderer_.reset();
  device_.reset();
}

}  // namespace bl::app
