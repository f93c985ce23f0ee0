/*
 * Lists the junction squares of a level's streets, tells whether two of them are one crossing, and
 * leads from a square back to its JSON. The way back works by index, so the streets and pieces
 * must keep the file's order.
 */
#include "content/levelfile/LevelFileJunctions.h"

#include "content/levelfile/LevelFileLimits.h"

namespace levelfile {

std::vector<JunctionSquare> JunctionSquares(const LevelData& data) {
  std::vector<JunctionSquare> out;
  for (size_t i = 0; i < data.streets.size(); ++i) {
    const Street& s = data.streets[i];
    for (size_t k = 0; k < s.pieces.size(); ++k) {
      const RoadPiece& p = s.pieces[k];
      if (p.kind != PieceKind::Junction) continue;
      const float middle = p.startDistance + p.length * 0.5f;
      out.push_back({i, k, middle, s.At(middle).position});
    }
  }
  return out;
}

// Squares of one street give false however close they lie, so a street that comes back over itself
// does not count as a meeting.
bool Meet(const JunctionSquare& a, const JunctionSquare& b) {
  return a.street != b.street && glm::length(a.position - b.position) <= limits::kJunctionCentres;
}

JsonNode PieceField(const JsonNode& root, const JunctionSquare& square) {
  return root.Get("streets").At(square.street).Get("pieces").At(square.piece);
}

}  // namespace levelfile
