/*
 * Gathers the roundabout pieces of the streets into rings: a piece joins the first ring whose
 * centre is close enough, or starts one, and adds two arms to it.
 */
#include "content/levelfile/LevelFileRoundabout.h"

#include <algorithm>

namespace levelfile {

std::vector<Roundabout> Roundabouts(const std::vector<Street>& streets) {
  std::vector<Roundabout> out;
  for (size_t i = 0; i < streets.size(); ++i) {
    const Street& s = streets[i];
    for (size_t k = 0; k < s.pieces.size(); ++k) {
      const RoadPiece& p = s.pieces[k];
      if (p.kind != PieceKind::Roundabout) continue;
      auto ring = std::find_if(out.begin(), out.end(), [&p](const Roundabout& r) {
        return glm::length(r.centre - p.centre) <= kSharedRing;
      });
      if (ring == out.end()) {
        ring = out.insert(out.end(), Roundabout{});
        // The first piece fixes centre and radius for those that join.
        ring->centre = p.centre;
        ring->radius = p.radius;
        ring->island = p.radius;
      }
      ring->island = std::min(ring->island, p.radius - 2.0f * s.KerbOffset());
      ring->pavement = std::max(ring->pavement, s.kerbs ? s.pavement : 0.0f);
      ring->kerbs = ring->kerbs || s.kerbs;
      // Seen from the middle, the way in lies opposite the heading: heading 0 with an angle of 90
      // gives arms at 180 and 90.
      ring->arms.push_back(
          {i, k, true, p.startHeading + 180.0f, p.mouth, p.approach, p.turnRadius});
      ring->arms.push_back(
          {i, k, false, p.startHeading + p.angle, p.mouth, p.approach, p.turnRadius});
    }
  }
  return out;
}

}  // namespace levelfile
