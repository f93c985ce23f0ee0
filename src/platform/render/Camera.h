#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/RenderTypes.h"

namespace bl {

// A view into the scene from its object's transform (looking along +Z). Of the enabled
// cameras on active objects, the one with the highest depth fills the screen; cameras of
// still higher depth with a smaller rect draw over it (a map in a corner, say).
class Camera : public Component {
 public:
  ~Camera() override;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;
  gfx::ClearMode clearMode = gfx::ClearMode::Sky;
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  glm::vec3 skyTop{0.32f, 0.52f, 0.85f};
  glm::vec3 skyHorizon{0.78f, 0.86f, 0.94f};
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height of the screen, from top-left
  uint32_t cullingMask = ~0u;              // bit n shows objects of layer n

  // What the renderer needs, from the current transform.
  gfx::CameraView View() const;
  // Screen pixels (origin top-left) of a world point; z is its distance in front.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // Unit world direction through a screen pixel, starting at the camera.
  glm::vec3 ScreenPointToRay(const glm::vec2& pixel) const;

  void OnEnable() override;
  void OnDisable() override;

  static const std::vector<Camera*>& Live();
  // The cameras that draw, in drawing order (the full-screen one first); reused by the next call.
  static const std::vector<Camera*>& DrawOrder();
  // The full-screen camera that draws, or nullptr.
  static Camera* Current();
  // The live camera on an object tagged "MainCamera", else Current().
  static Camera* main();
  // The size of the screen in pixels, kept up to date by the render system.
  static void SetScreenSize(int width, int height);
  static glm::vec2 screenSize();
};

}  // namespace bl
