#include "platform/vehicle/WheeledVehicle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletConvert_impl.h"
#include "platform/physics/BulletWorld_impl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RigidbodyState_impl.h"
#include "platform/vehicle/VehicleModel_impl.h"

namespace bl {
namespace {
// Slower than this (m/s) a vehicle with no throttle counts as standing.
constexpr float kCreep = 0.1f;
}  // namespace

WheeledVehicle::WheeledVehicle(VehicleTuning tuning) : tuning_(std::move(tuning)) {
  wheelVisuals_.resize(tuning_.wheels.size(), nullptr);
}

WheeledVehicle::~WheeledVehicle() {
  PhysicsSystem::Get().RemoveListener(*this);
  // Either end of a coupling may go first.
  SetTrailer(nullptr);
  if (towedBy_) towedBy_->trailer_ = nullptr;
}

void WheeledVehicle::AddChassis(GameObject& object, const VehicleTuning& tuning) {
  auto& box = object.AddComponent<BoxCollider>();
  box.setSize(tuning.chassisHalfExtents * 2.0f);
  box.setCenter(tuning.chassisCenter);
  auto& rb = object.AddComponent<Rigidbody>();
  rb.setMass(tuning.mass);
  rb.setCenterOfMass(tuning.centerOfMass);
  // The camera follows vehicles: show them moving smoothly at any frame rate.
  rb.setInterpolate(true);
}

void WheeledVehicle::SetInputs(float steer, float throttle, float brake, float handbrake) {
  steer_ = ClampFinite(steer, -1.0f, 1.0f);
  throttle_ = ClampFinite(throttle, -1.0f, 1.0f);
  brake_ = ClampFinite(brake, 0.0f, 1.0f);
  handbrake_ = ClampFinite(handbrake, 0.0f, 1.0f);
}

float WheeledVehicle::forwardSpeed() const {
  if (!body_) return 0.0f;
  return glm::dot(body_->velocity(), body_->rotation() * glm::vec3(0, 0, 1));
}

bool WheeledVehicle::Attach() {
  // The chassis body may have been removed on its own.
  if (model_ && GetComponent<Rigidbody>() != body_) {
    model_.reset();
    body_ = nullptr;
  }
  if (model_) return true;
  body_ = GetComponent<Rigidbody>();
  if (!body_) {
    LogErrorOnce("vehicle on '" + gameObject().name() + "' has no Rigidbody on its object");
    return false;
  }
  body_->setMass(tuning_.mass);
  body_->setCenterOfMass(tuning_.centerOfMass);
  body_->state().neverSleep = true;
  body_->ApplyMassProps();
  model_ = std::make_unique<VehicleModel>(PhysicsSystem::Get().world().world(),
                                          *body_->state().body, tuning_);
  return true;
}

void WheeledVehicle::OnEnable() {
  PhysicsSystem::Get().AddListener(*this);
  // Take hold of the body now if it is there (it may also be added after this component).
  if (GetComponent<Rigidbody>()) Attach();
}

void WheeledVehicle::OnDisable() {
  PhysicsSystem::Get().RemoveListener(*this);
  model_.reset();
  body_ = nullptr;
}

void WheeledVehicle::PrePhysicsStep(float dt) {
  if (!Attach()) return;
  BeforeStep();
  // A kinematic or absent chassis is out of the vehicle's reach.
  const bool simulate = body_->state().inWorld && !body_->isKinematic();
  model_->SetSimulated(simulate);
  if (!simulate) return;
  model_->SetInputs(steer_, throttle_, brake_, handbrake_);
  model_->PreStep(dt);
  // The throttle goes along too: a trailer has no engine, but it must not hold itself at a
  // standstill while it is pulled away.
  if (!trailer_) return;
  trailer_->SetInputs(0.0f, throttle_, brake_, handbrake_);
  // The joint's corrections and the wheels' friction, each applied apart, leave a coupled
  // pair creeping at a few cm/s where either alone would stand: at a standstill with no
  // throttle the forward creep of both is taken out.
  if (std::abs(throttle_) < 0.01f && std::abs(forwardSpeed()) < kCreep) {
    for (WheeledVehicle* v : {this, trailer_}) {
      Rigidbody* b = v->body_;
      if (!b || b->isKinematic()) continue;
      const glm::vec3 ahead = b->rotation() * glm::vec3(0, 0, 1);
      b->setVelocity(b->velocity() - ahead * glm::dot(b->velocity(), ahead));
    }
  }
}

void WheeledVehicle::PostPhysicsStep(float) {
  if (!model_) return;
  // Wheels relative to the chassis as physics has it, so that a visual parented to the
  // vehicle stays on it however the vehicle's object is shown (interpolated or not).
  const btTransform& chassis = body_->state().body->getWorldTransform();
  const btTransform object =
      chassis * btTransform(btQuaternion::getIdentity(), ToBt(-body_->centerOfMass()));
  const btTransform toObject = object.inverse();
  for (size_t i = 0; i < wheelVisuals_.size(); ++i) {
    Transform* t = wheelVisuals_[i];
    if (!t) continue;
    const btTransform w = model_->WheelTransform(static_cast<int>(i));
    if (t->parent() == &transform()) {
      const btTransform local = toObject * w;
      t->setLocalPosition(ToGlm(local.getOrigin()) / transform().lossyScale());
      t->setLocalRotation(ToGlm(local.getRotation()));
    } else {
      t->setPosition(ToGlm(w.getOrigin()));
      t->setRotation(ToGlm(w.getRotation()));
    }
  }
  AfterStep();
}

void WheeledVehicle::Reset() {
  if (!body_) body_ = GetComponent<Rigidbody>();
  if (!body_) return;
  Transform& t = transform();
  const glm::vec3 fwd = t.forward();
  const float yaw = std::atan2(fwd.x, fwd.z);
  const glm::quat upright = glm::angleAxis(yaw, glm::vec3(0, 1, 0));
  const glm::vec3 placed = t.position() + glm::vec3(0, kResetLift, 0);
  body_->Teleport(placed, upright);
  body_->setVelocity(glm::vec3(0.0f));
  body_->setAngularVelocity(glm::vec3(0.0f));
  if (model_) model_->Settle();
  if (!trailer_) return;
  Rigidbody* towed = trailer_->body_ ? trailer_->body_ : trailer_->GetComponent<Rigidbody>();
  if (!towed) return;
  towed->Teleport(placed + upright * trailerOffset_, upright * trailerTurn_);
  towed->setVelocity(glm::vec3(0.0f));
  towed->setAngularVelocity(glm::vec3(0.0f));
  if (trailer_->model_) trailer_->model_->Settle();
}

void WheeledVehicle::SetTrailer(WheeledVehicle* trailer) {
  if (trailer_) trailer_->towedBy_ = nullptr;
  trailer_ = trailer == this ? nullptr : trailer;
  if (!trailer_) return;
  if (trailer_->towedBy_ && trailer_->towedBy_ != this) trailer_->towedBy_->trailer_ = nullptr;
  trailer_->towedBy_ = this;
  const Transform& self = transform();
  const Transform& other = trailer_->transform();
  const glm::quat inv = glm::inverse(self.rotation());
  trailerOffset_ = inv * (other.position() - self.position());
  trailerTurn_ = inv * other.rotation();
}

void WheeledVehicle::SetWheelVisual(int wheel, Transform* visual) {
  if (wheel < 0 || wheel >= wheelCount()) return;
  wheelVisuals_[static_cast<size_t>(wheel)] = visual;
}

bool WheeledVehicle::wheelOnGround(int wheel) const {
  return model_ && wheel >= 0 && wheel < wheelCount() && model_->WheelOnGround(wheel);
}

float WheeledVehicle::steerAngle() const {
  return model_ ? model_->steerAngleDegrees() : 0.0f;
}

}  // namespace bl
