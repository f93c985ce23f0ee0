#pragma once

namespace bl {
namespace gfx {
class Renderer;
}

// A 2D layer drawn over the 3D view each frame (the UI canvases, a debug display).
// Overlays draw in ascending order; within one, draw order is submission order.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void DrawOverlay(gfx::Renderer& renderer) = 0;
  int overlayOrder = 0;
};

}  // namespace bl
