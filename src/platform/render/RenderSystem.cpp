#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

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
  if (g_instance == this) g_instance = nullptr;
}

RenderSystem* RenderSystem::instance() {
  return g_instance;
}

void RenderSystem::AddOverlay(Overlay* o) {
  if (std::find(overlays_.begin(), overlays_.end(), o) != overlays_.end()) return;
  overlays_.push_back(o);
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
  Camera::SetScreenSize(w, h);
  renderer_.BeginFrame(w, h);

  gfx::DirectionalLight sun;
  const auto& lights = Light::Live();
  sun.enabled = !lights.empty();
  if (sun.enabled) {
    const Light& l = *lights.front();
    sun.direction = l.transform().forward();
    sun.color = l.color;
    sun.intensity = l.intensity;
    sun.shadows = l.shadows;
    sun.shadowStrength = l.shadowStrength;
  }
  sun.shadowDistance = RenderSettings::shadowDistance;
  renderer_.SetLight(sun);
  renderer_.SetAmbient(RenderSettings::ambientLight);
  renderer_.SetFog(RenderSettings::fog);

  for (MeshRenderer* mr : MeshRenderer::Live()) {
    GameObject& go = mr->gameObject();
    if (!go.activeInHierarchy() || !mr->hasMesh()) continue;
    const gfx::MeshId id =
        mr->usesBuiltin() ? renderer_.Builtin(mr->builtin()) : renderer_.MeshFor(mr->customMesh());
    gfx::DrawFlags flags;
    flags.castShadows = mr->castShadows;
    flags.layer = static_cast<uint8_t>(go.layer & 31);
    renderer_.DrawMesh(id, go.transform().localToWorldMatrix(), mr->color, flags);
  }

  lastCamera_ = nullptr;
  for (Camera* cam : Camera::DrawOrder()) {
    if (!lastCamera_) lastCamera_ = cam;
    renderer_.RenderView(cam->View());
  }
  for (Overlay* o : overlays_) o->DrawOverlay(renderer_);
  renderer_.EndFrame();
}

void RenderSystem::Render() {
  DrawFrame();
  if (!pendingShot_.empty()) {
    std::string why;
    if (!device_.SaveScreenshot(pendingShot_, &why)) LogError("Screenshot not written: " + why);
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
