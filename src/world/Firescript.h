#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// A launcher: fires a physical projectile (a template with a rigid body) along its up axis
// instead of a ray.
class Firescript : public bl::Behaviour {
 public:
  // Template name of the projectile.
  std::string fire;
  float launchvelocity = 5.0f;

  void Fire();
};
