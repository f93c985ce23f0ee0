#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// The siren switch: two button faces (off, on) and the siren itself.
class SironScript : public bl::Behaviour {
 public:
  bl::GameObject* siren1 = nullptr;  // face shown while the siren is off
  bl::GameObject* siren2 = nullptr;  // face shown while it is on
  bl::GameObject* siren = nullptr;   // lights and sound

  void Sirenbtn1();
  void Sirenbtn2();
};
