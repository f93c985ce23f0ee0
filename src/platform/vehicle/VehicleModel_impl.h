#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/vehicle/VehicleRaycaster_impl.h"
#include "platform/vehicle/VehicleTuning.h"

namespace bl {

// A raycast vehicle on a chassis body: turns steering, throttle, brake and handbrake into
// wheel forces, plus the rolling resistance, air drag and governor that Bullet leaves out.
class VehicleModel {
 public:
  VehicleModel(btDiscreteDynamicsWorld& world, btRigidBody& chassis, const VehicleTuning& tuning);
  ~VehicleModel();
  VehicleModel(const VehicleModel&) = delete;
  VehicleModel& operator=(const VehicleModel&) = delete;

  // steer -1..1 (positive right), throttle -1..1 (negative backwards), brake and handbrake
  // 0..1; values outside are clamped.
  void SetInputs(float steer, float throttle, float brake, float handbrake);
  // Before each world step: wheel forces, steering and body forces for a step of dt.
  void PreStep(float dt);
  // Takes the vehicle out of the world's updates (a kinematic chassis) or back in.
  void SetSimulated(bool on);
  bool simulated() const { return inWorld_; }

  // Velocity along the chassis's forward axis, m/s; negative when rolling backwards.
  float ForwardSpeed() const;
  // After the chassis was placed anew: suspension at rest, wheels straight, no motion.
  void Settle();

  int wheelCount() const;
  // Wheel centre and orientation in the world, spin and steering included.
  btTransform WheelTransform(int wheel);
  bool WheelOnGround(int wheel) const;
  float steerAngleDegrees() const { return steerAngle_; }
  btRigidBody& chassis() { return *chassis_; }
  const VehicleTuning& tuning() const { return tuning_; }

 private:
  btDiscreteDynamicsWorld* world_;
  btRigidBody* chassis_;
  VehicleTuning tuning_;
  std::unique_ptr<VehicleRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  bool inWorld_ = false;
  float steer_ = 0.0f, throttle_ = 0.0f, brake_ = 0.0f, handbrake_ = 0.0f;
  float steerAngle_ = 0.0f;  // degrees, rate-limited toward the input
};

}  // namespace bl
