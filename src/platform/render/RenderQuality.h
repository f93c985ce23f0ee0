#pragma once
#include "platform/render/RenderTypes.h"

namespace bl {

// How much the device's renderer is asked to do, set from the player's graphics setting. Not
// part of a scene's look: it stays as set across scene loads and runs.
class RenderQuality {
 public:
  static gfx::ShadowMode shadows;
  // Metres; cameras see no further than this (0: as far as each camera's own far clip).
  static float drawDistance;
};

}  // namespace bl
