#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/RenderTypes.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"

namespace bl::gfx {

// One DrawMesh submission, with its world bounding sphere worked out once.
struct MeshInstance {
  glm::mat4 world;
  glm::vec4 color;
  glm::vec4 sphere;  // world centre, radius
  MeshId mesh;
  uint32_t layerBit;
  bool castShadows;
  bool shadowPatch;
};

// Everything the lit shader needs besides the instances.
struct LitParams {
  glm::mat4 viewProjection{1.0f};
  glm::mat4 lightViewProjection{1.0f};
  glm::vec3 toLight{0, 1, 0};
  glm::vec3 lightColor{0.0f};
  glm::vec3 ambient{0.4f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 cameraForward{0, 0, 1};
  float shadowStrength = 0.0f;
  float shadowDistance = 80.0f;
  float normalOffset = 0.0f;
  GLuint shadowTexture = 0;  // 0: the program without shadow lookups
  Fog fog;
  bool fogThinsAlpha = false;  // shadow patches: fog fades them out as it hides what is under
};

// Instanced drawing of many meshes: instances grouped by mesh go to one buffer, one draw
// call per mesh.
class MeshPass {
 public:
  bool Init(std::string* error);
  void Release();
  // order lists instances (indices into all) with equal meshes next to each other, unless
  // keepOrder is set for back-to-front blending. Returns the draw calls made.
  int DrawLit(const std::vector<GlMesh>& meshes, const std::vector<MeshInstance>& all,
              const std::vector<uint32_t>& order, const LitParams& params);
  // Triangles drawn since the last call.
  int TakeTriangles() {
    const int n = triangles_;
    triangles_ = 0;
    return n;
  }
  int DrawDepth(const std::vector<GlMesh>& meshes, const std::vector<MeshInstance>& all,
                const std::vector<uint32_t>& order, const glm::mat4& lightViewProjection);

 private:
  struct GpuInstance {
    glm::mat4 world;
    glm::vec4 color;
  };
  void Upload(const std::vector<MeshInstance>& all, const std::vector<uint32_t>& order);
  int DrawRuns(const std::vector<GlMesh>& meshes, const std::vector<MeshInstance>& all,
               const std::vector<uint32_t>& order, bool depthOnly);

  // A lit program and where its uniforms are.
  struct LitProgram {
    GlProgram program;
    GLint viewProj = -1, shadowMatrix = -1, toLight = -1, lightColor = -1, ambient = -1,
          camera = -1, shadowStrength = -1, shadowDistance = -1, normalOffset = -1, shadowMap = -1,
          fogColor = -1, fog = -1, fogThins = -1, cameraForward = -1;
    bool Make(bool shadows, std::string* error);
  };
  LitProgram shadowed_, plain_;  // with and without the shadow-map lookup
  GlProgram depth_;
  GLint depthLightViewProj_ = -1;
  GLuint instanceBuffer_ = 0;
  size_t capacity_ = 0;
  int triangles_ = 0;
  std::vector<GpuInstance> scratch_;
};

}  // namespace bl::gfx
