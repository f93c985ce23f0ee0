#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace bl {

// One wheel of a vehicle, in the chassis object's own axes (Y up, +Z forward, +X right).
struct WheelSpec {
  glm::vec3 connection{0.0f};  // top of the suspension, relative to the object's origin
  bool front = false;          // steered
  bool driven = false;         // gets engine force
};

// Everything that makes a vehicle feel like itself. Forces are totals for the vehicle;
// suspension stiffness and damping are per unit of chassis mass, as Bullet counts them.
struct VehicleTuning {
  float mass = 12000.0f;
  // The chassis collider: a box, and where the object's centre of mass sits.
  glm::vec3 chassisHalfExtents{1.25f, 1.6f, 6.0f};
  glm::vec3 chassisCenter{0.0f, 0.8f, 0.0f};
  glm::vec3 centerOfMass{0.0f};

  std::vector<WheelSpec> wheels;
  float wheelRadius = 0.55f;
  float suspensionRestLength = 0.35f;
  float suspensionTravel = 0.25f;
  float suspensionStiffness = 20.0f;
  float dampingCompression = 1.34f;
  float dampingRelaxation = 2.24f;
  float maxSuspensionForce = 250000.0f;
  float frictionSlip = 1.0f;
  float rollInfluence = 0.3f;

  float maxDriveForce = 20000.0f;  // N at the driven wheels, at low speed
  float maxPower = 150000.0f;      // W: above maxPower / maxDriveForce the force falls as 1/v
  float reverseForce = 10000.0f;   // N
  float topSpeed = 80.0f / 3.6f;   // m/s, governed
  float reverseTopSpeed = 15.0f / 3.6f;
  float brakeForce = 80000.0f;      // N at full brake, over all wheels
  float handbrakeForce = 60000.0f;  // N at full handbrake, over the rear wheels
  float rollingResistance = 0.01f;  // times m g
  // The engine's drag with the pedals up, rolling forwards (times m g): a heavy vehicle slows
  // when the driver lifts off. 0 for none.
  float engineBraking = 0.0f;
  float dragArea = 4.8f;        // CdA, m^2
  float maxSteerAngle = 35.0f;  // degrees at standstill
  // Lock is reduced to maxSteerAngle * steerFalloffSpeed / (steerFalloffSpeed + v) at speed.
  float steerFalloffSpeed = 12.0f;  // m/s
  float steerRate = 120.0f;         // degrees per second the wheels can turn

  // A 12 t, 12 m bus; 4 wheels, or 6 with a second rear axle.
  static VehicleTuning Bus(int wheelCount = 4);
  // A small car for traffic and targets.
  static VehicleTuning Car();
  // A two-axle tractor unit built to pull a semi-trailer; its origin on the ground under the
  // middle of the cab.
  static VehicleTuning Truck();
  // A box semi-trailer on two rear axles, its origin on the ground at its front end; its front
  // rests on the tractor's fifth wheel, so it has neither engine nor steering.
  static VehicleTuning Trailer();
};

}  // namespace bl
