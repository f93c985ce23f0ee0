#pragma once
#include <glm/glm.hpp>

#include "platform/render/RenderTypes.h"

namespace bl::gfx {

// Camera matrices for the game's left-handed axes (Y up, +Z forward, +X right), with GL's
// -1..1 clip depth.
class ViewMath {
 public:
  // World to camera space; camera space keeps +Z forward.
  static glm::mat4 View(const glm::vec3& position, const glm::quat& rotation);
  static glm::mat4 Projection(const CameraView& view, float aspect);
  // Screen pixels (origin top-left, y down) of a world point; z is the distance along the
  // camera's forward axis (negative behind the camera).
  static glm::vec3 WorldToScreen(const CameraView& view, const glm::vec2& screenSize,
                                 const glm::vec3& world);
  // A unit direction in world space through a screen pixel.
  static glm::vec3 ScreenRay(const CameraView& view, const glm::vec2& screenSize,
                             const glm::vec2& pixel);
};

}  // namespace bl::gfx
