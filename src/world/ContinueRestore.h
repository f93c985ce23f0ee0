#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Behaviour.h"

class GameplayScript;
namespace bl {
class GameObject;
}

// After a watched continue video, gives the level back its moving parts: the failed sequence
// froze every target car (released or not), so without this the level could never be
// finished. Uncaught targets drive again, one that got past the hurdle goes back to its
// start, and the fail volume that hid itself is back.
class ContinueRestore : public bl::Behaviour {
 public:
  GameplayScript* controller = nullptr;
  bl::GameObject* failVolume = nullptr;
  float hurdleX = 0.0f;  // a target past this has escaped

  void Start() override;
  void Update() override;

 private:
  void Restore();
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  std::vector<Pose> starts_;
  bool failShown_ = false;
};
