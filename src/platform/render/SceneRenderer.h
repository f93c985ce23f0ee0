#pragma once

namespace bl {

namespace gfx {
class Renderer;
}
class Camera;

// Hands the loaded scene to a renderer inside a frame it has begun: the light and settings,
// every live MeshRenderer, then a view per camera that draws (Camera::DrawOrder). 2D layers
// (the UI) go after it, before Renderer::EndFrame.
class SceneRenderer {
 public:
  static void Draw(gfx::Renderer& renderer);
  // The first camera drawn by the last Draw (nullptr when none was).
  static const Camera* lastCamera();
};

}  // namespace bl
