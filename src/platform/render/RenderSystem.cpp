/*
 * Runs a frame in a fixed order: the device and renderer begin, the scene draws, overlays follow
 * by ascending overlayOrder, and the renderer ends. Render then saves a requested screenshot and
 * presents. The device, renderer and overlays are not owned and must outlive their use here.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"

namespace bl {
namespace {
RenderSystem* g_instance = nullptr;
}

RenderSystem::RenderSystem(gfx::GraphicsDevice& device, gfx::Renderer& renderer)
    : device_(device), renderer_(renderer) {
  order = 1000;  // after the other systems' render steps
  g_instance = this;
}

RenderSystem::~RenderSystem() {
  Engine::RemoveSystem(this);
  // Destroying an older system must not clear the pointer to a newer one.
  if (g_instance == this) g_instance = nullptr;
}

RenderSystem* RenderSystem::instance() {
  return g_instance;
}

void RenderSystem::AddOverlay(Overlay* o) {
  if (std::find(overlays_.begin(), overlays_.end(), o) != overlays_.end()) return;
  overlays_.push_back(o);
  // Equal orders keep the sequence they were added in. Changing overlayOrder later has no effect
  // until another overlay is added.
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const Overlay* a, const Overlay* b) {
    return a->overlayOrder < b->overlayOrder;
  });
}

void RenderSystem::RemoveOverlay(Overlay* o) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), o), overlays_.end());
}

void RenderSystem::DrawFrame() {
  device_.BeginFrame();
  const int w = device_.width(), h = device_.height();
  renderer_.BeginFrame(w, h);
  SceneRenderer::Draw(renderer_);
  lastCamera_ = SceneRenderer::lastCamera();
  for (Overlay* o : overlays_) o->DrawOverlay(renderer_);
  renderer_.EndFrame();
}

void RenderSystem::Render() {
  DrawFrame();
  if (!pendingShot_.empty()) {
    std::string why;
    if (!device_.SaveScreenshot(pendingShot_, &why)) LogError("Screenshot not written: " + why);
    // Cleared after a failure too, so a bad path is not retried every frame.
    pendingShot_.clear();
  }
  device_.Present();
}

bool RenderSystem::Screenshot(const std::string& path, std::string& why) {
  DrawFrame();
  return device_.SaveScreenshot(path, &why);
}

void RenderSystem::RequestScreenshot(const std::string& path) {
  pendingShot_ = path;
}

}  // namespace bl
