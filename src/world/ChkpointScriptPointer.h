#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// A counted checkpoint. Driving the bus through it rings the collection sound, flashes the
// fade image, hides the checkpoint and counts one more passed checkpoint towards the finish.
class ChkpointScriptPointer : public bl::Behaviour {
 public:
  // Hidden when the bus passes; the checkpoint's own object makes it count once.
  bl::GameObject* chkPoint = nullptr;
  // Filled in the scene; the image shown is the gameplay controller's own.
  bl::GameObject* BlackImage = nullptr;

  void Awake() override;
  void OnTriggerEnter(bl::Collider& other) override;
};
