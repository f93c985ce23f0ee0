#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "content/levelfile/LevelFileStreet.h"

namespace levelfile {

// Roundabout pieces of streets whose ring middles lie this close are one roundabout.
inline constexpr float kSharedRing = 1.0f;
// Degrees of outer kerb kept between the corners of two arms of a roundabout.
inline constexpr float kArmGap = 4.0f;

// One way onto or off a roundabout: where a street's piece starts (in) or ends (out).
struct RingArm {
  size_t street = 0;
  size_t piece = 0;
  bool in = true;
  float bearing = 0.0f;     // degrees, from the ring's middle out along the arm
  float mouth = 0.0f;       // degrees either side of it that the arm's corners take of the ring
  float approach = 0.0f;    // from the ring's middle out to where the arm's straight ends
  float turnRadius = 0.0f;  // of the centre line's turns onto and off the ring there
};

struct Roundabout {
  glm::vec2 centre{0.0f};
  float radius = 0.0f;  // the outer kerb
  float island = 0.0f;  // the island's kerb, inside the widest street's carriageway
  float pavement = 0.0f;
  bool kerbs = false;
  std::vector<RingArm> arms;
};

// The roundabouts the streets make, in the order their first pieces come.
std::vector<Roundabout> Roundabouts(const std::vector<Street>& streets);

}  // namespace levelfile
