#pragma once
#include "platform/core/Behaviour.h"

// The environment selection of free driving: each button records its environment and opens
// the bus showroom.
class EnvironmentHandler : public bl::Behaviour {
 public:
  void EnvironmentButtonClicked(int index);
  void BackButtonClicked();
};
