#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/render/RenderTypes.h"
#include "platform/render/gl/GlApi.h"

namespace bl::gfx {

// Depth from the sun over the part of the view that receives shadows.
class ShadowMap {
 public:
  static constexpr int kMinSize = 256, kMaxSize = 4096;
  // At the smallest side; Resize gives it the side a pass needs.
  bool Init(std::string* error);
  // Gives the map a new side (clamped to kMinSize..kMaxSize); its contents are lost.
  void Resize(int size);
  void Release();
  int size() const { return size_; }
  GLuint texture() const { return depthTexture_; }

  // A light view-projection that covers the camera's view up to the shadow distance,
  // snapped to whole texels so shadows do not crawl as the camera moves.
  static glm::mat4 FitLight(const CameraView& view, float aspect, const DirectionalLight& light,
                            int mapSize);
  // Binds the map as the render target and clears it.
  void BeginPass();

 private:
  int size_ = 0;
  GLuint depthTexture_ = 0, framebuffer_ = 0;
};

}  // namespace bl::gfx
