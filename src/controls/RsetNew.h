#pragma once
#include "platform/core/Behaviour.h"

// The reset button: asks for a reset while it is held.
class RsetNew : public bl::Behaviour {
 public:
  void RsetDown();
  void Rsetup();
};
