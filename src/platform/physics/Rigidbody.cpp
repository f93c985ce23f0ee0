/*
 * Keeps a Bullet body in line with a component's settings and turns its velocity, force and pose
 * calls into Bullet calls. The Bullet objects are made once in the constructor and held in
 * RigidbodyState, while PhysicsSystem handles entering and leaving the world. Bullet places a body
 * by its centre of mass, so poses are shifted by centerOfMass_ on the way in and out. Changes of
 * mass, gravity or the kinematic flag all go through ApplyMassProps, which settles shape, group,
 * mass and activation together. Forces and velocities that are not finite are dropped.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert_impl.h"
#include "platform/physics/BulletWorld_impl.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidbodyState_impl.h"

namespace bl {
namespace {
// Bullet keeps (1 - damping)^dt of the velocity each step; the game's drag takes drag * dt
// off per step, as at the fixed step of 0.02 s.
float DragToDamping(float drag) {
  // With drag 1 a step keeps 0.98 of the velocity; 50 steps make a second, so 0.98^50 = 0.364 is
  // kept and the damping is 0.636. A drag of 50 or more stops the body in one step.
  const float perStep = 1.0f - std::clamp(drag * 0.02f, 0.0f, 1.0f);
  return std::clamp(1.0f - std::pow(perStep, 50.0f), 0.0f, 1.0f);
}
float Finite(float v, float fallback) {
  return std::isfinite(v) ? v : fallback;
}
bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<RigidbodyState>()) {
  RigidbodyState& s = *state_;
  s.owner.body = this;
  s.compound = std::make_unique<btCompoundShape>(true, 4);
  // Bullet bodies need a shape, so this sphere stands in, and gives an inertia, until a collider
  // is attached.
  s.placeholder = std::make_unique<btSphereShape>(0.25f);
  btVector3 inertia(0, 0, 0);
  s.placeholder->calculateLocalInertia(mass_, inertia);
  s.body = std::make_unique<btRigidBody>(mass_, nullptr, s.placeholder.get(), inertia);
  s.body->setUserPointer(&s.owner);
  s.body->setDamping(DragToDamping(drag_), DragToDamping(angularDrag_));
  s.body->setSleepingThresholds(0.05f, 0.05f);
}

Rigidbody::~Rigidbody() {
  // The state is still alive here, as members are destroyed after this body runs, so the system
  // can take the Bullet body out first.
  PhysicsSystem::Get().BodyGone(*this);
}

void Rigidbody::setMass(float kg) {
  // Bullet treats mass 0 as a static body, hence the small lower limit; a non-finite mass becomes
  // 1.
  const float m = std::max(Finite(kg, 1.0f), 1e-4f);
  if (m == mass_) return;
  mass_ = m;
  state_->massDirty = true;
  ApplyMassProps();
}

void Rigidbody::setDrag(float d) {
  drag_ = std::max(Finite(d, 0.0f), 0.0f);
  // Bullet sets both dampings in one call, so the unchanged one is passed again.
  state_->body->setDamping(DragToDamping(drag_), DragToDamping(angularDrag_));
}

void Rigidbody::setAngularDrag(float d) {
  angularDrag_ = std::max(Finite(d, 0.05f), 0.0f);
  state_->body->setDamping(DragToDamping(drag_), DragToDamping(angularDrag_));
}

void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  ApplyMassProps();
}

void Rigidbody::setIsKinematic(bool on) {
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  btRigidBody& b = *state_->body;
  // Speed from the old mode must not carry over into the new one.
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  state_->massDirty = true;
  ApplyMassProps();
}

void Rigidbody::setCenterOfMass(const glm::vec3& c) {
  if (!Finite(c) || c == centerOfMass_) return;
  centerOfMass_ = c;
  // Children sit relative to the centre of mass: rebuild them.
  state_->massDirty = true;
  state_->seenValid = false;  // the body frame moved within the object
  PhysicsSystem::Get().MarkBindingsDirty();
  // Walks a copy, so the loop stays valid even if Unbind takes entries out of children.
  for (Collider* child : std::vector<Collider*>(state_->children))
    PhysicsSystem::Get().Unbind(*child);
}

void Rigidbody::ApplyMassProps() {
  RigidbodyState& s = *state_;
  btRigidBody& b = *s.body;
  btCollisionShape* shape =
      s.children.empty() ? static_cast<btCollisionShape*>(s.placeholder.get()) : s.compound.get();
  const int group = s.children.empty() ? group::kNone
                    : isKinematic_     ? group::kKinematic
                                       : group::kDynamic;
  // Bullet fixes the collision group when a body is added, so a new group, like a new shape, needs
  // the body taken out and added again. It leaves before the shape is swapped.
  const bool readd = s.inWorld && (b.getCollisionShape() != shape || group != s.group);
  btDiscreteDynamicsWorld& w = PhysicsSystem::Get().world().world();
  if (readd) w.removeRigidBody(&b);
  b.setCollisionShape(shape);
  if (isKinematic_) {
    b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Zero mass gives zero inverse mass, so forces and contacts cannot move the body.
    b.setMassProps(0.0f, btVector3(0, 0, 0));
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(mass_, inertia);
    b.setMassProps(mass_, inertia);
    // Forced, because a plain setActivationState does not override DISABLE_DEACTIVATION, which a
    // body that was kinematic still carries.
    b.forceActivationState(s.neverSleep ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b.activate(true);
  }
  // setMassProps changes only the local inertia; the world tensor has to be worked out again from
  // it and the rotation.
  b.updateInertiaTensor();
  // Without this flag addRigidBody would overwrite the body's gravity with the world's.
  if (useGravity_)
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  else
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  s.group = group;
  if (readd) {
    // Added only now, since Bullet reads the flags set above as the body enters the world.
    w.addRigidBody(&b, group, group::MaskFor(group));
  }
  // addRigidBody sets gravity only for a body that is added again, so the others get it here.
  b.setGravity(useGravity_ ? w.getGravity() : btVector3(0, 0, 0));
  // Queries before the next step must see the new shape.
  if (s.inWorld) w.updateSingleAabb(&b);
  s.massDirty = false;
}

glm::vec3 Rigidbody::velocity() const {
  return ToGlm(state_->body->getLinearVelocity());
}

void Rigidbody::setVelocity(const glm::vec3& v) {
  if (!Finite(v) || isKinematic_) return;
  state_->body->setLinearVelocity(ToBt(v));
  // Setting a velocity does not wake a sleeping body by itself.
  state_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return ToGlm(state_->body->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
  if (!Finite(w) || isKinematic_) return;
  state_->body->setAngularVelocity(ToBt(w));
  state_->body->activate(true);
}

glm::vec3 Rigidbody::position() const {
  // Undoes the centre of mass shift: with the body at (0, 3, 0), unrotated, and centerOfMass_ (0,
  // -0.5, 0), the object is at (0, 3.5, 0).
  const btTransform& t = state_->body->getWorldTransform();
  const glm::quat r = ToGlm(t.getRotation());
  return ToGlm(t.getOrigin()) - r * centerOfMass_;
}

glm::quat Rigidbody::rotation() const {
  return ToGlm(state_->body->getWorldTransform().getRotation());
}

void Rigidbody::Teleport(const glm::vec3& p, const glm::quat& r) {
  if (!Finite(p)) return;
  const glm::quat q = glm::normalize(r);
  const btTransform pose = ToBt(p + q * centerOfMass_, q);
  btRigidBody& b = *state_->body;
  b.setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the gap between this pose and the world pose;
  // left stale, it would turn the jump into a huge speed.
  b.setInterpolationWorldTransform(pose);
  b.activate(true);
  state_->previous = pose;  // nothing to interpolate across a teleport
  if (state_->inWorld) PhysicsSystem::Get().world().world().updateSingleAabb(&b);
  transform().setPosition(p);
  transform().setRotation(q);
  // Read after both writes above, so that this version covers them and they do not pass for a move
  // by game code.
  state_->seenVersion = transform().version();
  state_->seenValid = true;
}

void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
  if (!Finite(f) || isKinematic_) return;
  btRigidBody& b = *state_->body;
  const btVector3 v = ToBt(f);
  // Forces add up until the next step, while impulses change the velocity at once. Multiplying by
  // the mass cancels Bullet's division: VelocityChange 3 on mass 2 is an impulse of 6, which adds
  // a speed of 3.
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(v);
      break;
    case ForceMode::Acceleration:
      b.applyCentralForce(v * mass_);
      break;
    case ForceMode::Impulse:
      b.applyCentralImpulse(v);
      break;
    case ForceMode::VelocityChange:
      b.applyCentralImpulse(v * mass_);
      break;
  }
  b.activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& f, ForceMode mode) {
  // Only turns the force into world axes; AddForce does the checks.
  AddForce(rotation() * f, mode);
}

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
  if (!Finite(t) || isKinematic_) return;
  btRigidBody& b = *state_->body;
  const btVector3 v = ToBt(t);
  // Acceleration and velocity change scale by the inertia, so they ignore the body's size.
  const btMatrix3x3 inertia = b.getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force:
      b.applyTorque(v);
      break;
    case ForceMode::Acceleration:
      b.applyTorque(inertia * v);
      break;
    case ForceMode::Impulse:
      b.applyTorqueImpulse(v);
      break;
    case ForceMode::VelocityChange:
      b.applyTorqueImpulse(inertia * v);
      break;
  }
  b.activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& p, ForceMode mode) {
  if (!Finite(f) || !Finite(p) || isKinematic_) return;
  btRigidBody& b = *state_->body;
  // The arm from the centre of mass makes an off-centre push turn the body as well.
  const btVector3 rel = ToBt(p) - b.getCenterOfMassPosition();
  const float scale =
      (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) ? mass_ : 1.0f;
  const btVector3 v = ToBt(f) * scale;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    b.applyForce(v, rel);
  else
    b.applyImpulse(v, rel);
  b.activate(true);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& center, float radius,
                                  float upwardsModifier, ForceMode mode) {
  if (!std::isfinite(force) || !Finite(center) || !std::isfinite(radius) ||
      !std::isfinite(upwardsModifier) || isKinematic_)
    return;
  const glm::vec3 at = ToGlm(state_->body->getCenterOfMassPosition());
  const float distance = glm::length(at - center);
  // Range and fall-off use the real centre, not the lowered one, and measure to the centre of
  // mass: at distance 4 of radius 10 the factor is 0.6.
  if (radius > 0.0f && distance > radius) return;
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // Lowering the centre tilts the push: from (0, 0, 0) with modifier 4, a body at (3, 0, 0) is
  // pushed along (0.6, 0.8, 0).
  glm::vec3 dir = at - (center - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float len = glm::length(dir);
  // A body right on the lowered centre has no direction to normalise, so it goes straight up.
  if (len < 1e-6f)
    dir = glm::vec3(0, 1, 0);
  else
    dir /= len;
  AddForce(dir * force * falloff, mode);
}

bool Rigidbody::IsSleeping() const {
  return state_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  state_->body->activate(true);
}

void Rigidbody::OnEnable() {
  PhysicsSystem::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
  PhysicsSystem::Get().RemoveBody(*this);
}

}  // namespace bl
