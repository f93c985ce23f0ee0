#pragma once
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/vehicle/VehicleTuning.h"

namespace bl {

class Rigidbody;
class Transform;
class VehicleModel;

// Vehicle physics on the Rigidbody of the same object: wheels on suspension rays, engine,
// brakes and steering. The inputs hold until changed and are read at every physics step.
// Traffic cars carry this directly, driven by an AIDriver; the bus carries a BusVehicle or
// a ButtonVehicle.
class WheeledVehicle : public Component, public PhysicsStepListener {
 public:
  explicit WheeledVehicle(VehicleTuning tuning = VehicleTuning::Car());
  ~WheeledVehicle() override;

  // Adds the chassis collider and rigid body (interpolated) that a vehicle with this tuning
  // needs.
  static void AddChassis(GameObject& object, const VehicleTuning& tuning);

  const VehicleTuning& tuning() const { return tuning_; }
  // steer -1..1 (positive right), throttle -1..1 (negative backwards), brake and handbrake
  // 0..1; clamped, and a value that is not a number counts as 0.
  void SetInputs(float steer, float throttle, float brake, float handbrake);
  float steerInput() const { return steer_; }
  float throttleInput() const { return throttle_; }
  float brakeInput() const { return brake_; }
  float handbrakeInput() const { return handbrake_; }

  // The body's velocity along the vehicle's forward axis, m/s; negative when rolling back.
  float forwardSpeed() const;
  // Upright keeping only the heading, lifted 1.6 m straight up, at rest; a trailer comes
  // along, straight behind as it was coupled.
  void Reset();
  static constexpr float kResetLift = 1.6f;

  // A transform that shows wheel i (in the order of the tuning's wheels); it follows the
  // simulated wheel, spin and steering included. nullptr leaves the wheel unshown.
  void SetWheelVisual(int wheel, Transform* visual);
  int wheelCount() const { return static_cast<int>(tuning_.wheels.size()); }
  bool wheelOnGround(int wheel) const;
  // Current angle of the steered wheels in degrees, positive right.
  float steerAngle() const;
  Rigidbody* body() const { return body_; }

  // A vehicle towed behind this one (the joint between them is the scene's): it brakes with
  // this one, and Reset takes it along. Its place relative to this one is taken now, as the
  // straight-behind pose. nullptr uncouples.
  void SetTrailer(WheeledVehicle* trailer);
  WheeledVehicle* trailer() const { return trailer_; }

  void OnEnable() override;
  void OnDisable() override;
  void PrePhysicsStep(float dt) override;
  void PostPhysicsStep(float dt) override;

 protected:
  // Subclasses turn their own controls into inputs here, before each step.
  virtual void BeforeStep() {}
  virtual void AfterStep() {}

 private:
  bool Attach();
  VehicleTuning tuning_;
  Rigidbody* body_ = nullptr;
  std::unique_ptr<VehicleModel> model_;
  std::vector<Transform*> wheelVisuals_;
  float steer_ = 0.0f, throttle_ = 0.0f, brake_ = 0.0f, handbrake_ = 0.0f;
  WheeledVehicle* trailer_ = nullptr;
  WheeledVehicle* towedBy_ = nullptr;  // the vehicle this one is the trailer of
  glm::vec3 trailerOffset_{0.0f};      // in this object's axes
  glm::quat trailerTurn_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace bl
