#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
class Transform;
}  // namespace bl

// A path checkpoint: when a body tagged "checkpoint" reaches it, the guide path goes and the
// marker's position is kept.
class CheckPointScript : public bl::Behaviour {
 public:
  bl::GameObject* checkpointpath = nullptr;
  bl::Transform* checkpointpos = nullptr;
  // The world position last kept.
  static float x;
  static float y;
  static float z;

  void OnTriggerEnter(bl::Collider& other) override;
};
