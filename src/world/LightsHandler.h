#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// A pair of lamps switched by two flags that the scene drives: isbreak shows both, isRace
// hides both, and isRace wins when both are set. With neither, the lamps are left as they are.
class LightsHandler : public bl::Behaviour {
 public:
  bl::GameObject* rightLight = nullptr;
  bl::GameObject* leftLight = nullptr;
  bool isbreak = false;
  bool isRace = false;

  void Start() override;
  void Update() override;
};
