#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/Frustum.h"
#include "platform/render/Primitives.h"
#include "platform/render/TextLayout.h"
#include "platform/render/ViewMath.h"
#include "platform/render/gl/Batch2D.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/MeshPass.h"
#include "platform/render/gl/ShadowMap.h"
#include "platform/render/gl/SkyPass.h"
#include "platform/render/gl/TextureTable.h"
#include "platform/scene/Sprites.h"

namespace bl::gfx {

struct Renderer::Impl {
  RendererOptions options;
  std::vector<GlMesh> meshes;  // by id - 1
  std::vector<MeshId> freeMeshes;
  struct SharedMesh {
    std::weak_ptr<const MeshData> data;
    MeshId id;
  };
  std::unordered_map<const MeshData*, SharedMesh> sharedMeshes;
  MeshId builtins[kBuiltinMeshCount] = {};
  // Fewer facets for the round builtins when they are small on screen (none for the others).
  MeshId coarse[kBuiltinMeshCount] = {};
  // Instances drawn coarse in this view, with the mesh they go back to.
  std::vector<std::pair<uint32_t, MeshId>> coarsened;
  MeshPass meshPass;
  ShadowMap shadowMap;
  SkyPass sky;
  Batch2D batch;
  TextureTable textures;
  std::unique_ptr<Font> font;
  TextBlock textScratch;

  int width = 1, height = 1;
  GLint target = 0;           // framebuffer the frame draws into
  bool clearPending = false;  // the frame's black clear has not been issued yet
  DirectionalLight light;
  glm::vec3 ambient{0.45f, 0.47f, 0.52f};
  Fog fog;
  std::vector<MeshInstance> instances;
  std::vector<uint32_t> opaque, blended, casters, patches;
  std::vector<float> sortKeys;     // per instance, this view's distance from the camera
  std::vector<float> meshNearest;  // per mesh id, its nearest instance in this view
  FrameStats building, last;

  ~Impl() {
    for (auto& m : meshes) m.Release();
    meshPass.Release();
    shadowMap.Release();
    sky.Release();
    batch.Release();
    textures.Release();
  }

  MeshId AddMesh(const MeshData& data, std::string* error) {
    GlMesh mesh;
    if (!mesh.Upload(data, error)) return kNoMesh;
    if (!freeMeshes.empty()) {
      const MeshId id = freeMeshes.back();
      freeMeshes.pop_back();
      meshes[id - 1] = mesh;
      return id;
    }
    meshes.push_back(mesh);
    return static_cast<MeshId>(meshes.size());
  }

  void FreeMesh(MeshId id) {
    if (id == kNoMesh || id > meshes.size() || !meshes[id - 1].live()) return;
    for (MeshId b : builtins)
      if (b == id) return;
    meshes[id - 1].Release();
    freeMeshes.push_back(id);
  }

  void DropDeadSharedMeshes() {
    for (auto it = sharedMeshes.begin(); it != sharedMeshes.end();) {
      if (it->second.data.expired()) {
        FreeMesh(it->second.id);
        it = sharedMeshes.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Puts equal meshes next to each other (std::sort: no allocation on the frame path).
  void GroupByMesh(std::vector<uint32_t>& order) {
    if (order.size() < 2) return;
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
      return instances[a].mesh != instances[b].mesh ? instances[a].mesh < instances[b].mesh : a < b;
    });
  }

  // Near meshes first so the rasteriser's depth test throws away what they hide before it is
  // shaded: each mesh's instances near to far, meshes by their nearest instance. Needs
  // sortKeys (distance from the camera) filled for the listed instances.
  void NearFirst(std::vector<uint32_t>& order) {
    if (order.size() < 2) return;
    meshNearest.assign(meshes.size() + 1, std::numeric_limits<float>::max());
    for (uint32_t i : order)
      meshNearest[instances[i].mesh] = std::min(meshNearest[instances[i].mesh], sortKeys[i]);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
      const MeshId ma = instances[a].mesh, mb = instances[b].mesh;
      if (ma != mb)
        return meshNearest[ma] != meshNearest[mb] ? meshNearest[ma] < meshNearest[mb] : ma < mb;
      return sortKeys[a] != sortKeys[b] ? sortKeys[a] < sortKeys[b] : a < b;
    });
  }

  // Smaller than a pixel across: not worth its triangles (it would flicker in and out anyway).
  static bool Speck(float radius, float distance, float pixelsPerMetre) {
    return pixelsPerMetre > 0.0f && distance > radius &&
           2.0f * radius * pixelsPerMetre < kSpeckPixels * distance;
  }
  static constexpr float kSpeckPixels = 1.0f;
  // Below this many pixels across, ten facets round a silhouette to within a pixel.
  static constexpr float kCoarsePixels = 32.0f;

  // Round builtins small in this view take their coarse mesh; RestoreCoarsened puts them
  // back, as the next view may see them bigger. A sphere's triangles cost the rasteriser's
  // calling thread the same however few pixels they cover.
  void Coarsen(uint32_t i, float distance, float pixelsPerMetre) {
    MeshInstance& in = instances[i];
    if (pixelsPerMetre <= 0.0f ||
        2.0f * in.sphere.w * pixelsPerMetre >= kCoarsePixels * std::max(distance, 1e-3f))
      return;
    for (int k = 0; k < kBuiltinMeshCount; ++k)
      if (coarse[k] != kNoMesh && in.mesh == builtins[k]) {
        coarsened.push_back({i, in.mesh});
        in.mesh = coarse[k];
        return;
      }
  }
  void RestoreCoarsened() {
    for (const auto& [i, mesh] : coarsened) instances[i].mesh = mesh;
    coarsened.clear();
  }
  static constexpr float kFloorKey = 1e7f;

  // A shadow texel no finer than needed: halve the map while it keeps 1.4 texels per row of
  // the frame, so a small target does not pay for a large map's fill.
  int ShadowMapSizeFor(int frameHeight) const {
    int size = std::clamp(options.shadowMapSize, ShadowMap::kMinSize, ShadowMap::kMaxSize);
    while (size / 2 >= ShadowMap::kMinSize && static_cast<float>(size / 2) >= 1.4f * frameHeight)
      size /= 2;
    return size;
  }

  // Issues the frame's clear if no view has drawn yet; a view over the whole frame makes it
  // in its own colour (a sky view paints every pixel it covers anyway).
  // True when it cleared for the view.
  bool ClearTarget(const CameraView* fullView) {
    if (!clearPending) return false;
    clearPending = false;
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (fullView && fullView->clear == ClearMode::Color)
      glClearColor(fullView->clearColor.r, fullView->clearColor.g, fullView->clearColor.b, 1.0f);
    else if (fullView)
      glClearColor(fullView->skyHorizon.r, fullView->skyHorizon.g, fullView->skyHorizon.b, 1.0f);
    else
      glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return fullView != nullptr;
  }

  // A view's steps, in the order DrawView takes them.
  void DrawView(const CameraView& view);
  // The view's rectangle in pixels, rows counted from the top.
  struct PixelRect {
    int x, y, w, h;
  };
  PixelRect ViewRect(const CameraView& view) const;
  // Fills opaque (near first) and blended (far first) with the submissions the view shows.
  void SortVisible(const CameraView& view, const Frustum& frustum, const glm::vec3& camForward,
                   float pixelsPerMetre);
  LitParams Lighting(const CameraView& view, const glm::mat4& viewProj,
                     const glm::vec3& camForward) const;
  // Draws the casters into the shadow map and hands the lit passes what they need to read it.
  void ShadowPass(const CameraView& view, float aspect, float pixelsPerMetre, LitParams& lit);
  // Binds the frame's target, clears what the view asks for, limits drawing to the view.
  void PrepareTarget(const CameraView& view, const PixelRect& rect);
  void OpaquePass(const LitParams& lit);
  void SkyBehind(const CameraView& view, const glm::mat4& viewProj);
  void BlendedPass(const LitParams& lit);
  // The shadow patches over the opaque meshes, with baked shadows.
  void PatchPass(const LitParams& lit);
  bool ShadowsAre(ShadowMode mode) const {
    return light.enabled && light.shadows && light.shadowStrength > 0.0f &&
           light.shadowMode == mode;
  }
};

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options, std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  std::string why;
  if (!impl->meshPass.Init(&why) || !impl->sky.Init(&why) || !impl->batch.Init(&why) ||
      !impl->shadowMap.Init(&why)) {
    if (error) *error = "the renderer cannot start: " + why;
    return nullptr;
  }
  impl->textures.Init();
  for (int k = 0; k < kBuiltinMeshCount; ++k) {
    impl->builtins[k] = impl->AddMesh(Primitives::Builtin(static_cast<BuiltinMesh>(k)), &why);
    if (impl->builtins[k] == kNoMesh) {
      if (error) *error = "the renderer cannot build its meshes: " + why;
      return nullptr;
    }
  }
  impl->coarse[static_cast<int>(BuiltinMesh::Cylinder)] =
      impl->AddMesh(Primitives::Cylinder(10), &why);
  impl->coarse[static_cast<int>(BuiltinMesh::Sphere)] =
      impl->AddMesh(Primitives::Sphere(10, 7), &why);
  if (!options.fontPath.empty()) {
    impl->font = Font::Load(options.fontPath, &why);
    if (!impl->font) LogError("Text will not be drawn: " + why);
  }
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

void Renderer::BeginFrame(int width, int height) {
  auto& s = *impl_;
  s.width = std::max(width, 1);
  s.height = std::max(height, 1);
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.target);
  s.instances.clear();
  s.batch.Clear();
  s.building = FrameStats{};
  s.DropDeadSharedMeshes();
  glViewport(0, 0, s.width, s.height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The clear waits for the first view (or the end of the frame): a software rasteriser that
  // meets it before the shadow pass would clear and store the whole image, then load it back.
  s.clearPending = true;
}

int Renderer::width() const {
  return impl_->width;
}
int Renderer::height() const {
  return impl_->height;
}

void Renderer::SetLight(const DirectionalLight& light) {
  impl_->light = light;
}
void Renderer::SetAmbient(const glm::vec3& ambient) {
  impl_->ambient = ambient;
}
void Renderer::SetFog(const Fog& fog) {
  impl_->fog = fog;
}

MeshId Renderer::Builtin(BuiltinMesh kind) const {
  const int k = static_cast<int>(kind);
  return k >= 0 && k < kBuiltinMeshCount ? impl_->builtins[k] : kNoMesh;
}

MeshId Renderer::CreateMesh(const MeshData& mesh, std::string* error) {
  return impl_->AddMesh(mesh, error);
}

MeshId Renderer::MeshFor(const std::shared_ptr<const MeshData>& mesh) {
  if (!mesh) return kNoMesh;
  auto& s = *impl_;
  auto it = s.sharedMeshes.find(mesh.get());
  if (it != s.sharedMeshes.end()) {
    if (it->second.data.lock() == mesh) return it->second.id;
    s.FreeMesh(it->second.id);  // an old mesh freed and a new one at the same address
    s.sharedMeshes.erase(it);
  }
  std::string why;
  const MeshId id = s.AddMesh(*mesh, &why);
  // A mesh that cannot be drawn is remembered too, so it is reported and checked once.
  if (id == kNoMesh) LogErrorOnce("A mesh cannot be drawn: " + why);
  s.sharedMeshes[mesh.get()] = {mesh, id};
  return id;
}

void Renderer::DestroyMesh(MeshId id) {
  impl_->FreeMesh(id);
}

void Renderer::DrawMesh(MeshId mesh, const glm::mat4& world, const glm::vec4& color,
                        const DrawFlags& flags) {
  auto& s = *impl_;
  if (mesh == kNoMesh || mesh > s.meshes.size() || !s.meshes[mesh - 1].live()) return;
  const glm::vec4& local = s.meshes[mesh - 1].sphere();
  const float scale = std::sqrt(std::max({glm::dot(glm::vec3(world[0]), glm::vec3(world[0])),
                                          glm::dot(glm::vec3(world[1]), glm::vec3(world[1])),
                                          glm::dot(glm::vec3(world[2]), glm::vec3(world[2]))}));
  const glm::vec3 centre = glm::vec3(world * glm::vec4(glm::vec3(local), 1.0f));
  s.instances.push_back({world, color, glm::vec4(centre, local.w * scale), mesh,
                         1u << (flags.layer & 31u), flags.castShadows && !flags.shadowPatch,
                         flags.shadowPatch});
}

void Renderer::RenderView(const CameraView& view) {
  impl_->DrawView(view);
}

void Renderer::Impl::DrawView(const CameraView& view) {
  const PixelRect rect = ViewRect(view);
  if (rect.w <= 0 || rect.h <= 0) return;
  ++building.views;
  const float aspect = static_cast<float>(rect.w) / static_cast<float>(rect.h);
  const glm::mat4 viewProj =
      ViewMath::Projection(view, aspect) * ViewMath::View(view.position, view.rotation);
  const glm::vec3 camForward = view.rotation * glm::vec3(0, 0, 1);
  // Pixels per metre at one metre away: what a bounding sphere covers on screen.
  const float pixelsPerMetre =
      view.orthographic
          ? 0.0f
          : static_cast<float>(rect.h) / (2.0f * std::tan(glm::radians(view.fieldOfView) * 0.5f));

  SortVisible(view, Frustum(viewProj), camForward, pixelsPerMetre);
  LitParams lit = Lighting(view, viewProj, camForward);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  if (ShadowsAre(ShadowMode::Full) && !view.orthographic)
    ShadowPass(view, aspect, pixelsPerMetre, lit);
  PrepareTarget(view, rect);
  OpaquePass(lit);
  PatchPass(lit);
  if (view.clear == ClearMode::Sky) SkyBehind(view, viewProj);
  BlendedPass(lit);
  building.meshInstances += static_cast<int>(opaque.size() + blended.size());
  building.triangles += meshPass.TakeTriangles();
  RestoreCoarsened();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, width, height);
}

Renderer::Impl::PixelRect Renderer::Impl::ViewRect(const CameraView& view) const {
  const glm::vec4 vp = glm::clamp(view.viewport, glm::vec4(0.0f), glm::vec4(1.0f));
  const int x0 = static_cast<int>(std::lround(vp.x * static_cast<float>(width)));
  const int x1 =
      static_cast<int>(std::lround(std::min(vp.x + vp.z, 1.0f) * static_cast<float>(width)));
  const int yTop = static_cast<int>(std::lround(vp.y * static_cast<float>(height)));
  const int yBottom =
      static_cast<int>(std::lround(std::min(vp.y + vp.w, 1.0f) * static_cast<float>(height)));
  return {x0, yTop, x1 - x0, yBottom - yTop};
}

void Renderer::Impl::SortVisible(const CameraView& view, const Frustum& frustum,
                                 const glm::vec3& camForward, float pixelsPerMetre) {
  // Room for all of the frame at once: what comes into view later grows nothing mid-drive.
  for (auto* list : {&opaque, &blended, &patches}) {
    list->clear();
    list->reserve(instances.size());
  }
  const bool baked = ShadowsAre(ShadowMode::Baked);
  sortKeys.resize(instances.size());
  for (uint32_t i = 0; i < instances.size(); ++i) {
    const MeshInstance& in = instances[i];
    if (!(in.layerBit & view.cullingMask) || (in.shadowPatch && !baked)) continue;
    const float distance = glm::length(glm::vec3(in.sphere) - view.position);
    // What the camera stands inside: a flat plane (the ground) hides little and lies under
    // everything, so it sorts after the rest; anything else (the block of houses merged
    // around the camera) hides the most and goes first.
    if (distance > in.sphere.w)
      sortKeys[i] = distance;
    else
      sortKeys[i] = in.mesh == builtins[static_cast<int>(BuiltinMesh::Plane)]
                        ? kFloorKey + in.sphere.w
                        : 0.0f;
    if (!frustum.IntersectsSphere(glm::vec3(in.sphere), in.sphere.w) ||
        Speck(in.sphere.w, distance, pixelsPerMetre)) {
      ++building.culled;
      continue;
    }
    Coarsen(i, distance, pixelsPerMetre);
    if (in.shadowPatch)
      patches.push_back(i);
    else if (in.color.a < 0.999f)
      blended.push_back(i);
    else
      opaque.push_back(i);
  }
  NearFirst(opaque);
  GroupByMesh(patches);
  // Far to near so blended meshes mix over what lies behind them.
  std::sort(blended.begin(), blended.end(), [&](uint32_t a, uint32_t b) {
    return glm::dot(glm::vec3(instances[a].sphere) - view.position, camForward) >
           glm::dot(glm::vec3(instances[b].sphere) - view.position, camForward);
  });
}

LitParams Renderer::Impl::Lighting(const CameraView& view, const glm::mat4& viewProj,
                                   const glm::vec3& camForward) const {
  LitParams lit;
  lit.viewProjection = viewProj;
  lit.cameraPosition = view.position;
  lit.cameraForward = camForward;
  lit.ambient = ambient;
  lit.fog = fog;
  const glm::vec3 dir =
      glm::length(light.direction) > 1e-6f ? glm::normalize(light.direction) : glm::vec3(0, -1, 0);
  lit.toLight = -dir;
  lit.lightColor = light.enabled ? light.color * light.intensity : glm::vec3(0.0f);
  return lit;
}

void Renderer::Impl::ShadowPass(const CameraView& view, float aspect, float pixelsPerMetre,
                                LitParams& lit) {
  const glm::vec3 dir = -lit.toLight;
  shadowMap.Resize(ShadowMapSizeFor(height));
  const glm::mat4 lightVP = ShadowMap::FitLight(view, aspect, light, shadowMap.size());
  const Frustum lightFrustum(lightVP);
  // Only casters whose shadow can land in the part of the view that shows shadows: the
  // map's square also reaches behind the camera and beside the view.
  CameraView slice = view;
  slice.farClip = std::max(std::min(view.farClip, light.shadowDistance), view.nearClip + 0.1f);
  const Frustum shadowed(ViewMath::Projection(slice, aspect) *
                         ViewMath::View(view.position, view.rotation));
  casters.clear();
  casters.reserve(instances.size());
  for (uint32_t i = 0; i < instances.size(); ++i) {
    const MeshInstance& in = instances[i];
    if (!in.castShadows || !(in.layerBit & view.cullingMask) || in.color.a < 0.5f) continue;
    const glm::vec3 c(in.sphere);
    if (lightFrustum.IntersectsSphere(c, in.sphere.w) &&
        shadowed.IntersectsSweptSphere(c, in.sphere.w, dir) &&
        !Speck(in.sphere.w, glm::length(c - view.position), pixelsPerMetre))
      casters.push_back(i);
  }
  GroupByMesh(casters);
  shadowMap.BeginPass();
  // Casters draw only their faces turned away from the sun: half the triangles, and lit
  // surfaces never test against their own depth (no acne). Single-sided ground and road
  // facing the sun cast nothing, which is what they should do.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glFrontFace(GL_CW);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  building.drawCalls += meshPass.DrawDepth(meshes, instances, casters, lightVP);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
  building.shadowInstances += static_cast<int>(casters.size());
  lit.lightViewProjection = lightVP;
  lit.shadowTexture = shadowMap.texture();
  lit.shadowStrength = light.shadowStrength;
  lit.shadowDistance = light.shadowDistance;
  // World size of a shadow texel: the light projection's x row has length 1 / half-width.
  const float rowX = glm::length(glm::vec3(lightVP[0][0], lightVP[1][0], lightVP[2][0]));
  const float texelWorld = 2.0f / std::max(rowX, 1e-6f) / static_cast<float>(shadowMap.size());
  lit.normalOffset = texelWorld * 1.5f;
}

void Renderer::Impl::PrepareTarget(const CameraView& view, const PixelRect& rect) {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  const bool wholeFrame = rect.x == 0 && rect.y == 0 && rect.w == width && rect.h == height;
  const bool cleared = ClearTarget(wholeFrame ? &view : nullptr);
  const int glY = height - (rect.y + rect.h);
  glViewport(rect.x, glY, rect.w, rect.h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(rect.x, glY, rect.w, rect.h);
  glDepthMask(GL_TRUE);
  if (cleared) {
  } else if (view.clear == ClearMode::Color) {
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1.0f);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else {
    glStencilMask(0xFF);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
}

void Renderer::Impl::OpaquePass(const LitParams& lit) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Meshes wind so that (b - a) x (c - a) faces out; in left-handed view space that is
  // clockwise on screen.
  glFrontFace(GL_CW);
  building.drawCalls += meshPass.DrawLit(meshes, instances, opaque, lit);
}

// After the opaque meshes, so the sky shades only the pixels they left.
void Renderer::Impl::SkyBehind(const CameraView& view, const glm::mat4& viewProj) {
  glDisable(GL_CULL_FACE);
  sky.Draw(viewProj, view.skyTop, view.skyHorizon);
  ++building.drawCalls;
  glEnable(GL_CULL_FACE);
}

void Renderer::Impl::BlendedPass(const LitParams& lit) {
  if (blended.empty()) return;
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  building.drawCalls += meshPass.DrawLit(meshes, instances, blended, lit);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void Renderer::Impl::PatchPass(const LitParams& lit) {
  if (patches.empty()) return;
  // dst * (1 - alpha); the stencil lets each pixel be darkened by the first patch over it
  // only, so where two shadows overlap the ground is no darker than under one.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  // Patches lie a few centimetres over the ground; the offset keeps them in front of it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  LitParams dark = lit;
  dark.shadowTexture = 0;
  dark.fogThinsAlpha = true;
  building.drawCalls += meshPass.DrawLit(meshes, instances, patches, dark);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

TextureId Renderer::CreateTexture(int width, int height, const std::vector<uint8_t>& rgba,
                                  bool smooth) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    LogError("A texture of " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
             std::to_string(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4) +
             " bytes of RGBA, got " + std::to_string(rgba.size()));
    return kNoTexture;
  }
  return impl_->textures.Create(width, height, rgba.data(), smooth);
}

bool Renderer::UpdateTexture(TextureId id, int width, int height,
                             const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
    return false;
  return impl_->textures.Update(id, width, height, rgba.data());
}

void Renderer::DestroyTexture(TextureId id) {
  impl_->textures.Destroy(id);
}

TextureId Renderer::TextureFor(const Sprite& sprite) {
  if (sprite.width <= 0 || sprite.height <= 0 ||
      sprite.rgba.size() < static_cast<size_t>(sprite.width) * sprite.height * 4) {
    LogErrorOnce("The sprite \"" + sprite.name + "\" has no usable pixels");
    return kNoTexture;
  }
  return impl_->textures.ForSprite(sprite.id, sprite.revision, sprite.width, sprite.height,
                                   sprite.rgba.data());
}

void Renderer::DrawQuad(const Rect2D& rect, const QuadStyle& style) {
  DrawQuad(QuadGeometry::Place(rect), style);
}

void Renderer::DrawText(std::string_view utf8, const Rect2D& rect, const TextStyle& style) {
  DrawText(utf8, QuadGeometry::Place(rect), style);
}

void Renderer::DrawQuad(const Placement2D& place, const QuadStyle& style) {
  auto& s = *impl_;
  const TexturePlace where =
      style.texture != kNoTexture ? s.textures.PlaceOf(style.texture) : s.textures.White();
  if (!where.texture) {
    LogErrorOnce("DrawQuad: texture " + std::to_string(style.texture) + " does not exist");
    return;
  }
  // The picture's own 0..1 coordinates, moved to where it sits in its texture.
  QuadStyle placed = style;
  const glm::vec2 o(where.uv.x, where.uv.y), span(where.uv.z - where.uv.x, where.uv.w - where.uv.y);
  placed.uvRect = glm::vec4(o + glm::vec2(style.uvRect.x, style.uvRect.y) * span,
                            o + glm::vec2(style.uvRect.z, style.uvRect.w) * span);
  auto& out = s.batch.Begin(where.texture);
  s.building.quads2d +=
      QuadGeometry::Append(
          place, placed, style.texture != kNoTexture ? QuadGeometry::kSprite : QuadGeometry::kFlat,
          out) > 0;
}

void Renderer::DrawText(std::string_view utf8, const Placement2D& place, const TextStyle& style) {
  auto& s = *impl_;
  if (!s.font || utf8.empty()) return;
  TextLayout::Layout(*s.font, utf8, place.size, style, s.textScratch);
  if (s.textScratch.glyphs.empty()) return;
  const FontAtlas& base = *s.textScratch.atlas;
  // Quads of the laid-out glyphs grown by `grow` pixels, their uvs taken from `atlas` (by
  // slot) and moved to where it sits in its texture.
  auto emit = [&](const FontAtlas& atlas, float grow, const glm::vec2& shift,
                  const glm::vec4& color) {
    const TexturePlace where = s.textures.ForAtlas(atlas);
    auto& out = s.batch.Begin(where.texture);
    const glm::vec2 at(where.uv.x, where.uv.y);
    const glm::vec2 span(where.uv.z - where.uv.x, where.uv.w - where.uv.y);
    for (const PlacedGlyph& g : s.textScratch.glyphs) {
      const Glyph& source = atlas.glyphs[static_cast<size_t>(g.slot)];
      const glm::vec2 p0 = g.p0 - glm::vec2(grow) + shift, p1 = g.p1 + glm::vec2(grow) + shift;
      const glm::vec2 uv0 = at + source.uv0 * span, uv1 = at + source.uv1 * span;
      const Vertex2D a{QuadGeometry::ToScreen(place, p0), uv0, color, QuadGeometry::kGlyph};
      const Vertex2D b{
          QuadGeometry::ToScreen(place, {p1.x, p0.y}), {uv1.x, uv0.y}, color, QuadGeometry::kGlyph};
      const Vertex2D c{QuadGeometry::ToScreen(place, p1), uv1, color, QuadGeometry::kGlyph};
      const Vertex2D d{
          QuadGeometry::ToScreen(place, {p0.x, p1.y}), {uv0.x, uv1.y}, color, QuadGeometry::kGlyph};
      out.insert(out.end(), {a, b, c, a, c, d});
    }
  };
  if (style.outline > 0.0f) {
    // One copy of the glyphs grown by the outline, under the letters: a quarter of the fill
    // of four shifted copies. It grows by whole texels of the atlas the text is scaled from.
    const float k = style.size / static_cast<float>(base.pixelSize);
    const int radius = std::clamp(static_cast<int>(std::lround(style.outline / k)), 1, 8);
    emit(s.font->OutlineAtlasFor(base, radius), static_cast<float>(radius) * k, glm::vec2(0.0f),
         style.outlineColor);
  }
  // A clear fill (the outline alone, under a bold label's two fills) is no quads at all.
  if (style.color.a > 0.0f) emit(base, 0.0f, glm::vec2(0.0f), style.color);
  if (style.bold && style.color.a > 0.0f) {
    // A second pass a fraction of the size to the right thickens the strokes.
    emit(base, 0.0f, glm::vec2(std::max(style.size / 28.0f, 0.75f), 0.0f), style.color);
  }
  s.building.glyphs += static_cast<int>(s.textScratch.glyphs.size());
}

glm::vec2 Renderer::MeasureText(std::string_view utf8, float size, float wrapWidth) const {
  if (!impl_->font) return glm::vec2(0.0f);
  return TextLayout::Measure(*impl_->font, utf8, size, wrapWidth);
}

Font* Renderer::font() const {
  return impl_->font.get();
}

void Renderer::EndFrame() {
  auto& s = *impl_;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(s.target));
  s.ClearTarget(nullptr);  // a frame with no view
  glViewport(0, 0, s.width, s.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  s.building.draws2d = s.batch.Flush(s.width, s.height);
  s.building.drawCalls += s.building.draws2d;
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  s.last = s.building;
}

const FrameStats& Renderer::stats() const {
  return impl_->last;
}

}  // namespace bl::gfx
