#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/MeshData.h"

namespace world_build {

// A pane painted on a wall's front: left to right across the middle, bottom to top, in
// metres of the wall (x from the middle, y from the foot).
struct Pane {
  float width = 0.0f;
  float bottom = 0.0f, top = 0.0f;
  glm::vec4 colour{1.0f};
};

// The unit box of a wall `size` metres big (scaled by its object), its front (+z) cut into
// wall and panes. Panes lie in the wall's face rather than over it: on a software rasteriser
// every wall pixel behind an overlaid window was filled twice. Panes must not overlap in
// height; one wider than the wall is cut to it, one of no width leaves the wall whole.
bl::gfx::MeshData FacadeMesh(glm::vec3 size, glm::vec4 wall, std::vector<Pane> panes);

}  // namespace world_build
