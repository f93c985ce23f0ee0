#pragma once

namespace bl::gfx {
class Renderer;
}

namespace bl::ui {

// Draws the UI of the loaded scene through the renderer's 2D layer: canvases by
// sortingOrder, then hierarchy order; inside a canvas parents before children and earlier
// siblings before later ones, so later things cover earlier ones (the reverse of the hit
// test). Inactive objects and disabled graphics draw nothing.
class UiRenderer {
 public:
  // Call after the 3D views and before Renderer::EndFrame. The canvas follows the frame's
  // size (Canvas::SetScreenSize), so a resized window lays the UI out anew.
  static void Draw(gfx::Renderer& renderer);
};

}  // namespace bl::ui
