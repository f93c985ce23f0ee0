#pragma once
#include <btBulletDynamicsCommon.h>

namespace bl {

// Wheel rays that see only solid ground: they pass through trigger volumes (which the
// default raycaster stops at, leaving the wheel in the air) and through the vehicle itself.
class VehicleRaycaster : public btVehicleRaycaster {
 public:
  VehicleRaycaster(btCollisionWorld& world, const btCollisionObject& chassis)
      : world_(&world), chassis_(&chassis) {}
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;

 private:
  btCollisionWorld* world_;
  const btCollisionObject* chassis_;
};

}  // namespace bl
