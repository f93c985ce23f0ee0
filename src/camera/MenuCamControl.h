#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class Transform;
}

// Glides a menu camera towards a mount point; the menu's buttons choose the mount.
class MenuCamControl : public bl::Behaviour {
 public:
  bl::Transform* currentMount = nullptr;
  // Fraction of the remaining gap closed each frame, limited to 0..1.
  float speedFactor = 0.1f;

  void Update() override;
  void setMount(bl::Transform* newMount);
};
