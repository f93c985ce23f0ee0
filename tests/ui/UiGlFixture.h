#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiRenderer.h"
#include "ui/UiFixture.h"

namespace bl::test {

// A UI scene drawn offscreen: one GL context for the whole program, made on first use.
class UiDrawTest : public UiTest {
 protected:
  struct Gl {
    std::unique_ptr<gfx::GraphicsDevice> device;
    std::unique_ptr<gfx::Renderer> renderer;
    std::string error;
  };
  static Gl& Context() {
    static Gl gl = [] {
      Gl g;
      gfx::DeviceOptions o;
      o.offscreen = true;
      o.width = kWidth;
      o.height = kHeight;
      g.device = gfx::GraphicsDevice::Create(o, &g.error);
      if (g.device) {
        gfx::RendererOptions ro;
        ro.fontPath = std::string(BUSLINE_ASSET_DIR) + "/fonts/DejaVuSans.ttf";
        ro.shadowMapSize = 512;
        g.renderer = gfx::Renderer::Create(ro, &g.error);
      }
      return g;
    }();
    return gl;
  }

  void SetUp() override {
    UiTest::SetUp();
    Gl& gl = Context();
    if (!gl.device || !gl.renderer) GTEST_SKIP() << "no GL context can be made here: " << gl.error;
    gl.device->SetSize(kWidth, kHeight);
  }

  // Draws the scene's UI over black and reads the frame back (top row first); keeps a PNG
  // under artifacts/ui/ when named.
  void Draw(const std::string& artifact = "") {
    Gl& gl = Context();
    gl.device->BeginFrame();
    gl.renderer->BeginFrame(gl.device->width(), gl.device->height());
    ui::UiRenderer::Draw(*gl.renderer);
    gl.renderer->EndFrame();
    ASSERT_TRUE(gl.device->ReadPixels(pixels));
    if (!artifact.empty()) {
      std::filesystem::create_directories("artifacts/ui");
      gl.device->SaveScreenshot("artifacts/ui/" + artifact);
    }
  }
  // A pixel at a point of the UI space (origin bottom-left, y up).
  glm::ivec4 AtUi(glm::vec2 ui) const {
    const glm::vec2 px = ui::Canvas::UiToPixels(ui);
    return At(static_cast<int>(px.x), static_cast<int>(px.y));
  }
  glm::ivec4 At(int x, int y) const {
    x = std::clamp(x, 0, kWidth - 1);
    y = std::clamp(y, 0, kHeight - 1);
    const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }
  // Pixels of a UI-space box that are not black.
  int Lit(glm::vec2 lo, glm::vec2 hi) const {
    const glm::vec2 a = ui::Canvas::UiToPixels({lo.x, hi.y}),
                    b = ui::Canvas::UiToPixels({hi.x, lo.y});
    int n = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
      for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
        const glm::ivec4 p = At(x, y);
        if (p.r + p.g + p.b > 24) ++n;
      }
    return n;
  }
  static float PixelArea(glm::vec2 uiSize) {
    const float s = static_cast<float>(kHeight) / 1080.0f;
    return uiSize.x * uiSize.y * s * s;
  }

  static constexpr int kWidth = 480;
  static constexpr int kHeight = 270;
  std::vector<uint8_t> pixels;
};

}  // namespace bl::test
