#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "content/levelfile/LevelFile.h"
#include "content/levelfile/LevelFileJson.h"

// The junction squares of a level's streets, as the checks on where streets meet walk them.
namespace levelfile {

struct JunctionSquare {
  size_t street = 0;         // in the level's streets, and in the file's "streets"
  size_t piece = 0;          // in that street's pieces
  float middle = 0.0f;       // distance along the street to the square's middle
  glm::vec2 position{0.0f};  // that middle on the ground (x, z)
};

// Every junction square, street by street as the file lists them, each street's from its start.
std::vector<JunctionSquare> JunctionSquares(const LevelData& data);
// Whether two squares are where two different streets meet: they share a middle.
bool Meet(const JunctionSquare& a, const JunctionSquare& b);
// The square's piece in the file, which its problems are reported at.
JsonNode PieceField(const JsonNode& root, const JunctionSquare& square);

}  // namespace levelfile
