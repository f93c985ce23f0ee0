#pragma once
#include "platform/core/Behaviour.h"

class JunctionSignals;

// The stop line of one approach to a junction with traffic lights: tells the lights when the
// bus drives over it (it is switched on only while the approach shows red or amber).
class StopLine : public bl::Behaviour {
 public:
  JunctionSignals* signals = nullptr;
  int head = 0;

  void OnTriggerEnter(bl::Collider& other) override;
};
