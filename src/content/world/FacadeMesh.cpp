/*
 * Builds a wall's mesh in unit-box space: five plain faces first, then the front as horizontal
 * bands stacked from foot to top. Pane measurements stay in metres until a band is added, and
 * AddQuad settles which way each quad faces.
 */
#include "content/world/FacadeMesh.h"

#include <algorithm>

#include "content/world/LevelBuilderShapes.h"

namespace world_build {

bl::gfx::MeshData FacadeMesh(glm::vec3 size, glm::vec4 wall, std::vector<Pane> panes) {
  bl::gfx::MeshData m;
  constexpr float h = 0.5f;
  // Back, sides, top and bottom: one quad each, as a plain box.
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      // The +z face is left to the bands below.
      if (axis == 2 && sign > 0) continue;
      glm::vec3 n(0.0f);
      n[axis] = static_cast<float>(sign);
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      glm::vec3 c[4];
      const float su[4] = {-h, h, -h, h}, sv[4] = {-h, -h, h, h};
      for (int k = 0; k < 4; ++k) {
        c[k] = n * h;
        c[k][u] = su[k];
        c[k][v] = sv[k];
      }
      AddQuad(m, c[0], c[1], c[2], c[3], n, wall);
    }
  // The front, in bands from the foot up: wall between panes, and beside each pane.
  const glm::vec3 front(0.0f, 0.0f, 1.0f);
  // Turns metres into unit-box coordinates: on a wall 10 wide and 4 high, a pane 2 wide from 1 to
  // 3 spans x -0.1 to 0.1 and y -0.25 to 0.25. Empty bands return before the division, so a zero
  // width or height never divides.
  auto band = [&](float x0, float x1, float y0, float y1, glm::vec4 colour) {
    if (x1 <= x0 || y1 <= y0) return;
    const float ax = x0 / size.x, bx = x1 / size.x, ay = y0 / size.y - h, by = y1 / size.y - h;
    AddQuad(m, {ax, ay, h}, {bx, ay, h}, {ax, by, h}, {bx, by, h}, front, colour);
  };
  // The sweep below only moves y upwards, so a pane out of order would be clipped away.
  std::sort(panes.begin(), panes.end(),
            [](const Pane& a, const Pane& b) { return a.bottom < b.bottom; });
  const float half = size.x * 0.5f;
  float y = 0.0f;
  for (const Pane& p : panes) {
    const float bottom = std::clamp(p.bottom, y, size.y), top = std::clamp(p.top, bottom, size.y);
    const float w = std::clamp(p.width, 0.0f, size.x) * 0.5f;
    band(-half, half, y, bottom, wall);
    band(-half, -w, bottom, top, wall);
    band(-w, w, bottom, top, p.colour);
    band(w, half, bottom, top, wall);
    y = top;
  }
  band(-half, half, y, size.y, wall);
  return m;
}

}  // namespace world_build
