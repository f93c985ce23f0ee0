#include "platform/render/SceneRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace bl {
namespace {
const Camera* g_lastCamera = nullptr;
}

void SceneRenderer::Draw(gfx::Renderer& renderer) {
  Camera::SetScreenSize(renderer.width(), renderer.height());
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
  sun.shadowMode = RenderQuality::shadows;
  renderer.SetLight(sun);
  renderer.SetAmbient(RenderSettings::ambientLight);
  gfx::Fog fog = RenderSettings::fog;
  const float reach = RenderQuality::drawDistance;
  if (reach > 0.0f && fog.enabled && fog.end > reach) {
    // The fog closes in with the view, so nothing pops in at the far clip: it is all fog there.
    fog.end = reach;
    fog.start = std::min(fog.start, 0.5f * reach);
  }
  renderer.SetFog(fog);
  // Past the fog's end there is nothing to see but fog, and what is drawn there costs as
  // much as anything nearer: no camera looks further.
  const float seen =
      fog.enabled && (reach <= 0.0f || fog.end < reach) ? std::max(fog.end, 0.0f) : reach;

  for (MeshRenderer* mr : MeshRenderer::Live()) {
    GameObject& go = mr->gameObject();
    if (!go.activeInHierarchy() || !mr->hasMesh()) continue;
    const gfx::MeshId id =
        mr->usesBuiltin() ? renderer.Builtin(mr->builtin()) : renderer.MeshFor(mr->customMesh());
    gfx::DrawFlags flags;
    flags.castShadows = mr->castShadows;
    flags.shadowPatch = mr->shadowPatch;
    flags.layer = static_cast<uint8_t>(go.layer & 31);
    renderer.DrawMesh(id, go.transform().localToWorldMatrix(), mr->color, flags);
  }

  g_lastCamera = nullptr;
  for (Camera* cam : Camera::DrawOrder()) {
    if (!g_lastCamera) g_lastCamera = cam;
    gfx::CameraView view = cam->View();
    if (seen > 0.0f) view.farClip = std::max(std::min(view.farClip, seen), view.nearClip + 1.0f);
    renderer.RenderView(view);
  }
}

const Camera* SceneRenderer::lastCamera() {
  return g_lastCamera;
}

}  // namespace bl
