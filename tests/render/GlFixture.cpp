/*
 * Makes the offscreen device and then its renderer on the first call, and hands the same pair, or
 * the stored error, to every later caller.
 */
#include "render/GlFixture.h"

namespace bl::test {

GlContext& GlContext::Get() {
  static GlContext gl = [] {
    GlContext c;
    gfx::DeviceOptions o;
    o.offscreen = true;
    o.width = 320;
    o.height = 180;
    c.device = gfx::GraphicsDevice::Create(o, &c.error);
    if (c.device) {
      gfx::RendererOptions ro;
      ro.fontPath = FontPath();
      ro.shadowMapSize = 1024;
      c.renderer = gfx::Renderer::Create(ro, &c.error);
    }
    return c;
  }();
  return gl;
}

}  // namespace bl::test
