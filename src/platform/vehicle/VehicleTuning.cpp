#include "platform/vehicle/VehicleTuning.h"

namespace bl {

VehicleTuning VehicleTuning::Bus(int wheelCount) {
  VehicleTuning t;
  const float x = 1.05f, y = -0.37f;
  t.wheels = {{{-x, y, 3.5f}, true, false}, {{x, y, 3.5f}, true, false}};
  if (wheelCount >= 6) {
    // Tandem rear axle: both driven, the load spread over six wheels.
    t.wheels.push_back({{-x, y, -1.9f}, false, true});
    t.wheels.push_back({{x, y, -1.9f}, false, true});
    t.wheels.push_back({{-x, y, -3.1f}, false, true});
    t.wheels.push_back({{x, y, -3.1f}, false, true});
    t.suspensionStiffness = 14.0f;
  } else {
    t.wheels.push_back({{-x, y, -2.5f}, false, true});
    t.wheels.push_back({{x, y, -2.5f}, false, true});
  }
  // Lifting off at 50 km/h brings a bus to a walking pace in about a hundred metres.
  t.engineBraking = 0.05f;
  return t;
}

VehicleTuning VehicleTuning::Car() {
  VehicleTuning t;
  t.mass = 1200.0f;
  t.chassisHalfExtents = {0.85f, 0.5f, 2.1f};
  t.chassisCenter = {0.0f, 0.35f, 0.0f};
  const float x = 0.75f, y = -0.1f;
  t.wheels = {{{-x, y, 1.35f}, true, false},
              {{x, y, 1.35f}, true, false},
              {{-x, y, -1.3f}, false, true},
              {{x, y, -1.3f}, false, true}};
  t.wheelRadius = 0.33f;
  t.suspensionRestLength = 0.3f;
  t.suspensionTravel = 0.2f;
  t.suspensionStiffness = 30.0f;
  t.dampingCompression = 2.0f;
  t.dampingRelaxation = 3.0f;
  t.maxSuspensionForce = 40000.0f;
  t.frictionSlip = 1.2f;
  t.rollInfluence = 0.2f;
  t.maxDriveForce = 4000.0f;
  t.maxPower = 60000.0f;
  t.reverseForce = 2500.0f;
  t.topSpeed = 110.0f / 3.6f;
  t.reverseTopSpeed = 20.0f / 3.6f;
  t.brakeForce = 11000.0f;
  t.handbrakeForce = 7000.0f;
  t.rollingResistance = 0.012f;
  t.dragArea = 0.7f;
  t.maxSteerAngle = 35.0f;
  t.steerFalloffSpeed = 15.0f;
  t.steerRate = 150.0f;
  return t;
}

VehicleTuning VehicleTuning::Truck() {
  VehicleTuning t;
  t.mass = 7000.0f;
  t.chassisHalfExtents = {1.25f, 0.9f, 2.5f};
  t.chassisCenter = {0.0f, 1.6f, 0.0f};
  t.centerOfMass = {0.0f, 1.1f, -0.4f};
  // Connections where the wheels, settled under the cab and the trailer's front, stand on the
  // ground at the object's origin.
  const float x = 1.05f, y = 0.74f;
  t.wheels = {{{-x, y, 1.4f}, true, false},
              {{x, y, 1.4f}, true, false},
              {{-x, y, -1.6f}, false, true},
              {{x, y, -1.6f}, false, true}};
  t.wheelRadius = 0.5f;
  // Stiffer than a bus's: the rear axle carries the trailer's front as well.
  t.suspensionStiffness = 30.0f;
  t.dampingCompression = 1.6f;
  t.dampingRelaxation = 2.7f;
  t.maxDriveForce = 24000.0f;
  t.maxPower = 220000.0f;
  t.reverseForce = 12000.0f;
  t.topSpeed = 80.0f / 3.6f;
  t.reverseTopSpeed = 12.0f / 3.6f;
  t.brakeForce = 60000.0f;
  t.handbrakeForce = 50000.0f;
  t.engineBraking = 0.05f;
  t.dragArea = 5.0f;
  t.maxSteerAngle = 38.0f;
  return t;
}

VehicleTuning VehicleTuning::Trailer() {
  VehicleTuning t;
  t.mass = 6000.0f;
  t.chassisHalfExtents = {1.25f, 1.5f, 6.0f};
  t.chassisCenter = {0.0f, 2.6f, -6.0f};
  t.centerOfMass = {0.0f, 1.6f, -6.0f};
  const float x = 1.05f, y = 0.78f;
  t.wheels = {{{-x, y, -9.5f}, false, false},
              {{x, y, -9.5f}, false, false},
              {{-x, y, -10.7f}, false, false},
              {{x, y, -10.7f}, false, false}};
  t.wheelRadius = 0.5f;
  t.brakeForce = 50000.0f;
  t.handbrakeForce = 40000.0f;
  t.dragArea = 2.0f;
  t.maxSteerAngle = 0.0f;
  return t;
}

}  // namespace bl
