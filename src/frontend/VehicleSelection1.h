#pragma once
#include "frontend/VehicleSelection.h"

// The second carousel: the same in everything but its own class-level index and the scene its
// select leads to, "Levelmenu".
class VehicleSelection1 : public VehicleSelection {
 public:
  static int index;

 protected:
  int& Index() override { return index; }
  const char* SelectScene() const override { return "Levelmenu"; }
};
