#include "platform/vehicle/VehicleModel_impl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathUtil.h"

namespace bl {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kAirDensity = 1.2f;
// Below this speed with no pedal the brakes hold the vehicle, so it neither creeps nor
// jitters on its springs.
constexpr float kHoldSpeed = 0.5f;
// The governor fades the drive out over this last stretch below the top speed.
constexpr float kGovernorBand = 2.0f;

}  // namespace

VehicleModel::VehicleModel(btDiscreteDynamicsWorld& world, btRigidBody& chassis,
                           const VehicleTuning& tuning)
    : world_(&world), chassis_(&chassis), tuning_(tuning) {
  raycaster_ = std::make_unique<VehicleRaycaster>(world, chassis);
  btRaycastVehicle::btVehicleTuning bt;
  bt.m_suspensionStiffness = tuning.suspensionStiffness;
  bt.m_suspensionCompression = tuning.dampingCompression;
  bt.m_suspensionDamping = tuning.dampingRelaxation;
  bt.m_maxSuspensionTravelCm = tuning.suspensionTravel * 100.0f;
  bt.m_frictionSlip = tuning.frictionSlip;
  bt.m_maxSuspensionForce = tuning.maxSuspensionForce;
  vehicle_ = std::make_unique<btRaycastVehicle>(bt, chassis_, raycaster_.get());
  vehicle_->setCoordinateSystem(0, 1, 2);
  const btVector3 down(0, -1, 0), axle(-1, 0, 0);
  for (const WheelSpec& w : tuning.wheels) {
    const glm::vec3 c = w.connection - tuning.centerOfMass;
    btWheelInfo& info =
        vehicle_->addWheel(btVector3(c.x, c.y, c.z), down, axle, tuning.suspensionRestLength,
                           tuning.wheelRadius, bt, w.front);
    info.m_rollInfluence = tuning.rollInfluence;
  }
  chassis_->setActivationState(DISABLE_DEACTIVATION);
  SetSimulated(true);
}

VehicleModel::~VehicleModel() {
  SetSimulated(false);
}

void VehicleModel::SetSimulated(bool on) {
  if (on == inWorld_) return;
  if (on) {
    vehicle_->resetSuspension();
    world_->addAction(vehicle_.get());
  } else {
    world_->removeAction(vehicle_.get());
  }
  inWorld_ = on;
}

void VehicleModel::SetInputs(float steer, float throttle, float brake, float handbrake) {
  steer_ = ClampFinite(steer, -1.0f, 1.0f);
  throttle_ = ClampFinite(throttle, -1.0f, 1.0f);
  brake_ = ClampFinite(brake, 0.0f, 1.0f);
  handbrake_ = ClampFinite(handbrake, 0.0f, 1.0f);
}

float VehicleModel::ForwardSpeed() const {
  const btVector3 fwd = chassis_->getWorldTransform().getBasis().getColumn(2);
  return chassis_->getLinearVelocity().dot(fwd);
}

void VehicleModel::PreStep(float dt) {
  if (!inWorld_ || dt <= 0.0f) return;
  const VehicleTuning& t = tuning_;
  const float v = ForwardSpeed();
  const int n = vehicle_->getNumWheels();

  // Steering: less lock at speed, and the wheels turn at a finite rate.
  const float lock = t.maxSteerAngle * t.steerFalloffSpeed / (t.steerFalloffSpeed + std::abs(v));
  const float target = steer_ * lock;
  const float maxTurn = t.steerRate * dt;
  steerAngle_ += std::clamp(target - steerAngle_, -maxTurn, maxTurn);

  // Drive force over all driven wheels, with the power limit and the governor.
  float drive = 0.0f;
  if (throttle_ > 0.0f) {
    const float f = std::min(t.maxDriveForce, t.maxPower / std::max(v, 0.1f));
    drive = throttle_ * f * ClampFinite((t.topSpeed - v) / kGovernorBand, 0.0f, 1.0f);
  } else if (throttle_ < 0.0f) {
    drive = throttle_ * t.reverseForce *
            ClampFinite((t.reverseTopSpeed + v) / kGovernorBand, 0.0f, 1.0f);
  }
  const bool braking = brake_ > 0.01f;
  const bool handbraking = handbrake_ > 0.01f;
  if (braking) drive = 0.0f;
  const bool holding = std::abs(throttle_) < 0.01f && std::abs(v) < kHoldSpeed;
  const bool coasting = std::abs(throttle_) < 0.01f && !braking && v > kHoldSpeed;

  int drivenCount = 0, rearCount = 0;
  for (const WheelSpec& w : t.wheels) {
    drivenCount += w.driven ? 1 : 0;
    rearCount += w.front ? 0 : 1;
  }
  const float weight = t.mass * kGravity;
  const float rolling = t.rollingResistance * weight;
  for (int i = 0; i < n; ++i) {
    const WheelSpec& w = t.wheels[static_cast<size_t>(i)];
    float engine = 0.0f;
    if (w.driven && drivenCount > 0 && !(handbraking && !w.front)) {
      engine = drive / static_cast<float>(drivenCount);
      // The rolling resistance of a driven wheel is taken off its drive force, since Bullet
      // ignores the brake of a wheel that is driven.
      if (engine != 0.0f) {
        const float r = rolling / static_cast<float>(n);
        engine = (std::abs(engine) > r) ? engine - std::copysign(r, engine) : 0.0f;
      }
    }
    float brakeForce =
        rolling / static_cast<float>(n) + brake_ * t.brakeForce / static_cast<float>(n);
    if (holding) brakeForce += 0.3f * t.brakeForce / static_cast<float>(n);
    if (coasting) brakeForce += t.engineBraking * weight / static_cast<float>(n);
    if (!w.front && rearCount > 0)
      brakeForce += handbrake_ * t.handbrakeForce / static_cast<float>(rearCount);
    vehicle_->applyEngineForce(engine, i);
    // Bullet's brake is the most impulse per step that rolling friction may apply.
    vehicle_->setBrake(brakeForce * dt, i);
    if (w.front) vehicle_->setSteeringValue(steerAngle_ * static_cast<float>(M_PI) / 180.0f, i);
  }

  // Air drag against the whole velocity.
  const btVector3 vel = chassis_->getLinearVelocity();
  const float k = 0.5f * kAirDensity * t.dragArea;
  chassis_->applyCentralForce(-k * vel.length() * vel);
}

void VehicleModel::Settle() {
  chassis_->setLinearVelocity(btVector3(0, 0, 0));
  chassis_->setAngularVelocity(btVector3(0, 0, 0));
  chassis_->setInterpolationLinearVelocity(btVector3(0, 0, 0));
  chassis_->setInterpolationAngularVelocity(btVector3(0, 0, 0));
  chassis_->clearForces();
  steerAngle_ = 0.0f;
  vehicle_->resetSuspension();
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    vehicle_->getWheelInfo(i).m_deltaRotation = 0.0f;
    vehicle_->setSteeringValue(0.0f, i);
  }
}

int VehicleModel::wheelCount() const {
  return vehicle_->getNumWheels();
}

btTransform VehicleModel::WheelTransform(int wheel) {
  // Bullet's update of the wheel's pose also clears its ground contact; keep that.
  btWheelInfo& info = vehicle_->getWheelInfo(wheel);
  const bool contact = info.m_raycastInfo.m_isInContact;
  vehicle_->updateWheelTransform(wheel, false);
  info.m_raycastInfo.m_isInContact = contact;
  return info.m_worldTransform;
}

bool VehicleModel::WheelOnGround(int wheel) const {
  return vehicle_->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

}  // namespace bl
