#pragma once
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ReferenceRatio.h"
#include "platform/app/FrameDrawer.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "reference/ReferenceWorkload.h"

namespace bl::bench {

// One offscreen context for the whole program: making a second one per benchmark would time
// the driver's start-up rather than the frame.
struct FrameGl {
  std::unique_ptr<gfx::GraphicsDevice> device;
  std::unique_ptr<gfx::Renderer> renderer;
  std::unique_ptr<ReferenceWorkload> reference;
  std::string error;

  // Null, with the benchmark skipped and why, when there is no GL to draw with.
  static FrameGl* Ready(benchmark::State& state) {
    static FrameGl gl = [] {
      FrameGl g;
      gfx::DeviceOptions o;
      o.offscreen = true;
      o.vsync = false;
      g.device = gfx::GraphicsDevice::Create(o, &g.error);
      if (!g.device) return g;
      const std::string font = std::string(BUSLINE_ASSET_DIR) + "/fonts/DejaVuSans.ttf";
      g.renderer = gfx::Renderer::Create({font, 1024}, &g.error);
      if (g.renderer) g.reference = ReferenceWorkload::Create(font, &g.error);
      return g;
    }();
    if (gl.device && gl.renderer && gl.reference) return &gl;
    state.SkipWithError(("no GL context: " + gl.error).c_str());
    return nullptr;
  }
};

// The app's whole frame (scene and HUD) at w x h timed in turn with the reference, the scene
// held still. One untimed frame first so atlases and meshes of this view are made. Adds the
// "draws" (with "draws2d", the 2D layer's), "instances" and "triangles" counters of the last
// frame.
inline void TimeAppFrame(benchmark::State& state, FrameGl& gl, int w, int h,
                         const char* oursCounter) {
  gl.device->SetSize(w, h);
  ui::Canvas::SetScreenSize(w, h);
  gl.device->BeginFrame();
  app::DrawFrame(*gl.renderer, w, h);
  gl.device->Present();
  gl.device->Finish();
  TimeAgainstReference(state, *gl.device, *gl.reference, w, h, oursCounter,
                       [&](float) { app::DrawFrame(*gl.renderer, w, h); });
  const gfx::FrameStats& st = gl.renderer->stats();
  state.counters["draws"] = st.drawCalls;
  state.counters["draws2d"] = st.draws2d;
  state.counters["instances"] = st.meshInstances;
  state.counters["triangles"] = st.triangles;
}

}  // namespace bl::bench
