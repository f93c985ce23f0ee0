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

}  // namespace bl
