#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"

namespace bl::test {

// One offscreen GL context and renderer for the whole test program (made on first use).
struct GlContext {
  std::unique_ptr<gfx::GraphicsDevice> device;
  std::unique_ptr<gfx::Renderer> renderer;
  std::string error;
  static GlContext& Get();
};

inline std::string FontPath() {
  return std::string(BUSLINE_ASSET_DIR) + "/fonts/DejaVuSans.ttf";
}

// Where tests keep the images they draw, for a person to look at when one fails.
inline std::string ArtifactPath(const std::string& name) {
  std::filesystem::create_directories("artifacts/render");
  return "artifacts/render/" + name;
}

struct Rgba {
  int r, g, b, a;
};

class GlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& gl = GlContext::Get();
    if (!gl.device || !gl.renderer) GTEST_SKIP() << "no GL context can be made here: " << gl.error;
    device = gl.device.get();
    renderer = gl.renderer.get();
    Resize(320, 180);
  }
  void Resize(int w, int h) {
    device->SetSize(w, h);
    device->BeginFrame();
  }
  // Starts a frame of the device's size.
  void Begin() {
    device->BeginFrame();
    renderer->BeginFrame(device->width(), device->height());
  }
  // Finishes the frame and reads it back (top row first).
  void End(const std::string& artifact = "") {
    renderer->EndFrame();
    ASSERT_TRUE(device->ReadPixels(pixels));
    if (!artifact.empty()) device->SaveScreenshot(ArtifactPath(artifact));
  }
  Rgba At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * device->width() + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }
  // Pixels in [x0, x1) x [y0, y1) that differ from c by more than tolerance in a channel.
  int CountDiffering(int x0, int y0, int x1, int y1, Rgba c, int tolerance = 8) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Rgba p = At(x, y);
        if (std::abs(p.r - c.r) > tolerance || std::abs(p.g - c.g) > tolerance ||
            std::abs(p.b - c.b) > tolerance)
          ++n;
      }
    return n;
  }

  gfx::GraphicsDevice* device = nullptr;
  gfx::Renderer* renderer = nullptr;
  std::vector<uint8_t> pixels;
};

}  // namespace bl::test
