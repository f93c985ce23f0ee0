/*
 * Draws one frame between the renderer's begin and end calls, the scene before the UI that covers
 * it.
 */
#include "platform/app/FrameDrawer.h"

#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/UiRenderer.h"

namespace bl::app {

void DrawFrame(gfx::Renderer& renderer, int width, int height) {
  renderer.BeginFrame(width, height);
  SceneRenderer::Draw(renderer);
  ui::UiRenderer::Draw(renderer);
  renderer.EndFrame();
}

}  // namespace bl::app
