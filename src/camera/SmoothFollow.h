#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class Transform;
}

// A plain chase camera behind the bus chosen in the showroom: at start it takes the follow
// point of the stored bus, then every frame it eases its yaw and height towards the target's
// and keeps a fixed distance behind it, looking at it.
class SmoothFollow : public bl::Behaviour {
 public:
  void Start() override;
  void LateUpdate() override;

  // Scene data, set by the scene's builder as an editor would.
  void SetTargets(bl::Transform* sceneTarget, bl::Transform* bus1, bl::Transform* bus2,
                  bl::Transform* bus3, bl::Transform* bus4);
  void SetDistance(float metres, float above) {
    distance = metres;
    height = above;
  }
  void SetDamping(float rotation, float heightRate) {
    rotationDamping = rotation;
    heightDamping = heightRate;
  }
  bl::Transform* followed() const { return target; }

 private:
  bl::Transform* target = nullptr;
  bl::Transform* target1 = nullptr;
  bl::Transform* target2 = nullptr;
  bl::Transform* target3 = nullptr;
  bl::Transform* target4 = nullptr;
  float distance = 10.0f;
  float height = 5.0f;
  float rotationDamping = 0.0f;
  float heightDamping = 0.0f;
};
