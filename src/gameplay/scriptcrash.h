#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
class Transform;
}  // namespace bl

// A crash volume set off by the player: a slow-motion crash scene through the crash camera,
// then the level fails, still in slow motion.
class scriptcrash : public bl::Behaviour {
 public:
  std::vector<bl::Transform*> childs;
  bl::GameObject* soundMain = nullptr;
  bl::GameObject* soundcrash = nullptr;
  bl::GameObject* particles = nullptr;
  bl::GameObject* particles1 = nullptr;
  bl::GameObject* PCamera = nullptr;
  bl::GameObject* MCamera = nullptr;
  bl::GameObject* collidr = nullptr;
  bl::GameObject* collid1 = nullptr;

  void OnTriggerEnter(bl::Collider& other) override;
  void time();
};
