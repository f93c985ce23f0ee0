#pragma once
#include <string>
#include <vector>

#include "platform/scene/Engine.h"

namespace bl {

namespace gfx {
class GraphicsDevice;
class Renderer;
}  // namespace gfx
class Camera;
class Overlay;

// A whole frame on a device: the loaded scene (SceneRenderer), then the overlays, then the
// swap. Add it to the Engine (it renders after LateUpdate) or call Render() from the loop;
// a loop that runs its own frames calls SceneRenderer::Draw instead.
class RenderSystem : public EngineSystem {
 public:
  RenderSystem(gfx::GraphicsDevice& device, gfx::Renderer& renderer);
  ~RenderSystem() override;
  // The one made last and not yet destroyed, or nullptr (headless).
  static RenderSystem* instance();

  // Draws the frame and presents it; a screenshot asked for is written before the swap.
  void Render() override;
  // Draws the frame without presenting it.
  void DrawFrame();
  // Draws the current state now and writes it as PNG (the automation `screenshot` command
  // and --screenshot). False and a reason when it cannot.
  bool Screenshot(const std::string& path, std::string& why);
  // Writes the next presented frame to path (why of a failure goes to the log).
  void RequestScreenshot(const std::string& path);

  void AddOverlay(Overlay* overlay);
  void RemoveOverlay(Overlay* overlay);

  gfx::GraphicsDevice& device() { return device_; }
  gfx::Renderer& renderer() { return renderer_; }
  // The first camera drawn in the last frame (nullptr when none drew).
  const Camera* lastCamera() const { return lastCamera_; }

 private:
  gfx::GraphicsDevice& device_;
  gfx::Renderer& renderer_;
  std::vector<Overlay*> overlays_;
  std::string pendingShot_;
  const Camera* lastCamera_ = nullptr;
};

}  // namespace bl
