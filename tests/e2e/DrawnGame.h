#pragma once
#include <memory>
#include <string>

#include "platform/app/FrameDrawer.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace e2e {

// The game drawn as a window would draw it, offscreen at w x h, for tests that look at what a
// frame costs.
struct DrawnGame {
  std::unique_ptr<bl::gfx::GraphicsDevice> device;
  std::unique_ptr<bl::gfx::Renderer> renderer;
  std::string error;
  int width = 0, height = 0;

  // False with `error` said when there is no GL context here (device empty) or the renderer
  // cannot start (device set).
  bool Open(int w, int h) {
    bl::gfx::DeviceOptions o;
    o.offscreen = true;
    o.vsync = false;
    device = bl::gfx::GraphicsDevice::Create(o, &error);
    if (!device) return false;
    renderer = bl::gfx::Renderer::Create(
        {std::string(BUSLINE_ASSET_DIR) + "/fonts/DejaVuSans.ttf", 1024}, &error);
    if (!renderer) return false;
    width = w;
    height = h;
    device->SetSize(w, h);
    bl::ui::Canvas::SetScreenSize(w, h);
    return true;
  }
  void Draw() {
    device->BeginFrame();
    bl::app::DrawFrame(*renderer, width, height);
    device->Present();
  }
};

}  // namespace e2e
