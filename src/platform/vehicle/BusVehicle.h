#pragma once
#include "platform/vehicle/WheeledVehicle.h"

namespace bl {

// The bus's vehicle physics: the four driving inputs written by the input bridge at every
// physics step.
class BusVehicle : public WheeledVehicle {
 public:
  explicit BusVehicle(VehicleTuning tuning = VehicleTuning::Bus())
      : WheeledVehicle(std::move(tuning)) {}
};

}  // namespace bl
