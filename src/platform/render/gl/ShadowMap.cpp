#include "platform/render/gl/ShadowMap.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ViewMath.h"

namespace bl::gfx {

bool ShadowMap::Init(std::string* error) {
  // Made at the smallest side: the first pass that draws into it resizes it, and a game on
  // baked shadows (its default) never pays for a full map.
  size_ = kMinSize;
  glGenTextures(1, &depthTexture_);
  glBindTexture(GL_TEXTURE_2D, depthTexture_);
  // 16 bits over the light's depth range of a couple of hundred metres are steps of a few
  // millimetres, and half the memory a software rasteriser clears and writes every frame.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    if (error) *error = "the shadow map framebuffer is incomplete";
    Release();
    return false;
  }
  return true;
}

void ShadowMap::Resize(int size) {
  size = std::clamp(size, kMinSize, kMaxSize);
  if (size == size_ || !depthTexture_) return;
  size_ = size;
  glBindTexture(GL_TEXTURE_2D, depthTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_SHORT, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void ShadowMap::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depthTexture_) glDeleteTextures(1, &depthTexture_);
  framebuffer_ = depthTexture_ = 0;
}

void ShadowMap::BeginPass() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

glm::mat4 ShadowMap::FitLight(const CameraView& view, float aspect, const DirectionalLight& light,
                              int mapSize) {
  // The bounding sphere of the view frustum between the near plane and the shadow distance:
  // its size does not change as the camera turns, so the texel grid stays put.
  CameraView slice = view;
  slice.farClip = std::max(std::min(view.farClip, light.shadowDistance), view.nearClip + 0.1f);
  const glm::mat4 inv = glm::inverse(ViewMath::Projection(slice, aspect) *
                                     ViewMath::View(view.position, view.rotation));
  glm::vec3 corners[8];
  glm::vec3 centre(0.0f);
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f,
                        1.0f);
    const glm::vec4 w = inv * ndc;
    corners[i] = glm::vec3(w) / w.w;
    centre += corners[i] / 8.0f;
  }
  float radius = 0.0f;
  for (const auto& c : corners) radius = std::max(radius, glm::length(c - centre));
  radius = std::ceil(radius);

  glm::vec3 dir =
      glm::length(light.direction) > 1e-6f ? glm::normalize(light.direction) : glm::vec3(0, -1, 0);
  const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 rot = glm::lookAtLH(glm::vec3(0.0f), dir, up);
  // Snap the centre to the texel grid in light space.
  const float texel = 2.0f * radius / static_cast<float>(mapSize);
  glm::vec4 lc = rot * glm::vec4(centre, 1.0f);
  lc.x = std::floor(lc.x / texel) * texel;
  lc.y = std::floor(lc.y / texel) * texel;
  centre = glm::vec3(glm::inverse(rot) * lc);
  // Reach back towards the sun so tall casters outside the view still throw shadows in.
  const float back = radius + 60.0f;
  const glm::mat4 lightView = glm::lookAtLH(centre - dir * back, centre, up);
  const glm::mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius);
  return proj * lightView;
}

}  // namespace bl::gfx
