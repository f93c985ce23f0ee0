#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
class Transform;
}  // namespace bl

// A crash volume set off by the ground: a slow-motion crash scene through the crash camera,
// then the level fails at normal speed.
class scriptcrash1 : public bl::Behaviour {
 public:
  std::vector<bl::Transform*> childs;
  bl::GameObject* soundMain = nullptr;
  bl::GameObject* soundcrash = nullptr;
  bl::GameObject* cube = nullptr;
  bl::GameObject* cube1 = nullptr;
  bl::GameObject* particles = nullptr;
  bl::GameObject* particles1 = nullptr;
  bl::GameObject* PCamera = nullptr;
  bl::GameObject* MCamera = nullptr;

  void OnTriggerEnter(bl::Collider& other) override;
  void time();
};
