#pragma once
#include <glm/glm.hpp>

#include "platform/render/RenderTypes.h"

namespace bl {

// Scene-wide look, set by a scene's builder: ambient light, fog and how far shadows reach.
// Back to these defaults at every RunState::Reset.
class RenderSettings {
 public:
  static glm::vec3 ambientLight;
  static gfx::Fog fog;
  static float shadowDistance;
};

}  // namespace bl
