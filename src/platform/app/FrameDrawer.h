#pragma once

namespace bl::gfx {
class Renderer;
}

namespace bl::app {

// One frame of the loaded scene: its 3D view through the active camera, then its UI, then
// the rewarded-video card over everything while one is shown.
void DrawFrame(gfx::Renderer& renderer, int width, int height);

}  // namespace bl::app
