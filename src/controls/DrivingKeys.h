#pragma once
#include "platform/core/Behaviour.h"
#include "platform/input/Key.h"

namespace bl {
class GameObject;
}

// The keys (and the controller buttons the input layer turns into them) for the two jobs of
// the driver's cab that have a button on screen: starting the engine and opening the doors at
// a stop. A key does what a tap on the shown button does, and nothing while it is hidden.
class DrivingKeys : public bl::Behaviour {
 public:
  bl::GameObject* startEngine = nullptr;
  bl::Key startEngineKey = bl::Key::I;
  bl::Key doorsKey = bl::Key::O;

  void Update() override;
};
