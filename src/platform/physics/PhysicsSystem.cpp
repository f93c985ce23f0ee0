/*
 * Keeps the Bullet world matched to the game's objects and runs each fixed step. Adding a
 * collider, body or joint mostly marks work for later; Sync then binds colliders, pushes poses
 * into Bullet and makes hinges. FixedStep runs Sync, calls the listeners around the world step,
 * writes the new poses back to the objects and ends with contact events. Transform versions tell
 * moves by game code from the poses this system writes itself.
 */
#include "platform/physics/PhysicsSystem.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <algorithm>

#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert_impl.h"
#include "platform/physics/BulletWorld_impl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderState_impl.h"
#include "platform/physics/ContactTracker_impl.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/HingeJointState_impl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RigidbodyState_impl.h"
#include "platform/time/Time.h"

namespace bl {
namespace {
// Metres in one step: 100 m/s.
constexpr float kTeleportDistance = 2.0f;

template <class T>
void EraseOne(std::vector<T*>& v, T* x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

// World pose of a collider's shape: its object's pose with the centre offset.
void ShapePose(Collider& c, glm::vec3& pos, glm::quat& rot) {
  // The centre is scaled and turned with the object before it is added to the position.
  Transform& t = c.transform();
  rot = t.rotation();
  pos = t.position() + rot * (c.center() * t.lossyScale());
}

// Body frame (centre of mass) of a rigid body from its object's transform.
btTransform BodyPose(Rigidbody& rb) {
  // Bullet places a body at its centre of mass, so the offset is added here and taken off again in
  // WriteObjectPose. Without rotation, an object at (0,1,0) with its centre of mass at (0,-0.5,0)
  // has its body at (0,0.5,0).
  const glm::quat r = rb.transform().rotation();
  return ToBt(rb.transform().position() + r * rb.centerOfMass(), r);
}

// The object follows its body's pose; the version is noted so that it does not count as a
// move by game code.
void WriteObjectPose(Rigidbody& rb, const btTransform& pose) {
  const glm::quat r = ToGlm(pose.getRotation());
  Transform& t = rb.transform();
  t.setPosition(ToGlm(pose.getOrigin()) - r * rb.centerOfMass());
  t.setRotation(r);
  // Read after both setters, so the noted version covers both writes.
  rb.state().seenVersion = t.version();
  rb.state().seenValid = true;
}

// The nearest body in the world on the collider's object or above it.
Rigidbody* FindBody(Collider& c) {
  if (c.staticOnly()) return nullptr;
  for (GameObject* o = &c.gameObject(); o; o = o->parentObject())
    if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->state().inWorld) return rb;
  return nullptr;
}

RunState::Registrar g_reset([] {
  // Gravity is a setting of the run; scenes' bodies leave with their scenes.
  PhysicsSystem::Get().world().world().setGravity(btVector3(0, -9.81f, 0));
});
}  // namespace

PhysicsSystem& PhysicsSystem::Get() {
  // Never destroyed: components of a scene torn down at exit still reach it.
  static PhysicsSystem* system = [] {
    auto* s = new PhysicsSystem();
    Engine::AddSystem(s);
    return s;
  }();
  return *system;
}

PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<BulletWorld>()), contacts_(std::make_unique<ContactTracker>()) {
  order = 100;
}

// The shape is made at the next sync, so a collider and its body may be enabled in either order.
void PhysicsSystem::AddCollider(Collider& c) {
  ColliderState& s = c.state();
  if (s.registered) return;
  s.registered = true;
  colliders_.push_back(&c);
  bindingsDirty_ = true;
}

void PhysicsSystem::RemoveCollider(Collider& c) {
  ColliderState& s = c.state();
  if (!s.registered) return;
  Unbind(c);
  s.registered = false;
  EraseOne(colliders_, &c);
}

void PhysicsSystem::AddBody(Rigidbody& b) {
  RigidbodyState& s = b.state();
  if (s.inWorld) return;
  btRigidBody& body = *s.body;
  const btTransform pose = BodyPose(b);
  body.setWorldTransform(pose);
  // Matching the interpolation pose to the start pose keeps Bullet from seeing a move from
  // wherever the body was before.
  body.setInterpolationWorldTransform(pose);
  s.seenVersion = b.transform().version();
  s.seenValid = true;
  s.inWorld = true;
  s.group = -1;  // forces the add below
  btDiscreteDynamicsWorld& w = world_->world();
  const int group = s.children.empty() ? group::kNone
                    : b.isKinematic()  ? group::kKinematic
                                       : group::kDynamic;
  s.group = group;
  w.addRigidBody(&body, group, group::MaskFor(group));
  b.ApplyMassProps();
  bodies_.push_back(&b);
  // Colliders already bound as static, or to a body further up, are compared with FindBody again
  // at the next sync and move to this body.
  bindingsDirty_ = true;
}

void PhysicsSystem::RemoveBody(Rigidbody& b) {
  RigidbodyState& s = b.state();
  if (!s.inWorld) return;
  // Constraints refer to the Bullet body, so they go before it leaves the world. The joints stay
  // listed and dirty, and are made again if the body comes back.
  for (HingeJoint* j : joints_) {
    HingeJointState& js = j->state();
    if (js.constraint && (&js.constraint->getRigidBodyA() == s.body.get() ||
                          &js.constraint->getRigidBodyB() == s.body.get())) {
      world_->world().removeConstraint(js.constraint.get());
      js.constraint.reset();
      js.dirty = true;
    }
  }
  while (!s.children.empty()) Unbind(*s.children.back());
  world_->world().removeRigidBody(s.body.get());
  s.inWorld = false;
  EraseOne(bodies_, &b);
  // The colliders that were unbound find another body above them, or become static, at the next
  // sync.
  bindingsDirty_ = true;
}

// Goes further than RemoveBody: the joints also drop their pointers to this body, which a body
// that is merely out of the world keeps.
void PhysicsSystem::BodyGone(Rigidbody& b) {
  RemoveBody(b);
  for (HingeJoint* j : joints_) j->ForgetBody(b);
  // Triggers that counted this body as theirs are made again without it.
  for (Collider* c : colliders_)
    if (c->state().body == &b) Unbind(*c);
}

void PhysicsSystem::AddJoint(HingeJoint& j) {
  if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
  j.state().dirty = true;
}

void PhysicsSystem::RemoveJoint(HingeJoint& j) {
  HingeJointState& s = j.state();
  // The world holds a plain pointer to the constraint, so it must let go before the constraint is
  // destroyed.
  if (s.constraint) world_->world().removeConstraint(s.constraint.get());
  s.constraint.reset();
  EraseOne(joints_, &j);
}

void PhysicsSystem::AddListener(PhysicsStepListener& l) {
  if (std::find(listeners_.begin(), listeners_.end(), &l) == listeners_.end())
    listeners_.push_back(&l);
}

void PhysicsSystem::RemoveListener(PhysicsStepListener& l) {
  EraseOne(listeners_, &l);
}

// Gives a collider one of three forms: a child of its body's compound shape, a ghost object for a
// trigger, or a static body of its own. A trigger stays a separate ghost even when it has a body,
// and just notes which one. Without a shape the collider stays unbound.
void PhysicsSystem::Bind(Collider& c) {
  ColliderState& s = c.state();
  if (s.inWorld) return;
  Rigidbody* rb = FindBody(c);
  const glm::vec3 scale = c.transform().lossyScale();
  s.shape.reset(c.CreateShape(scale));
  if (!s.shape) return;
  s.scale = scale;
  s.shape->setUserPointer(&s.owner);
  glm::vec3 pos;
  glm::quat rot;
  ShapePose(c, pos, rot);
  btDiscreteDynamicsWorld& w = world_->world();
  if (rb && !c.isTrigger()) {
    RigidbodyState& r = rb->state();
    // The child's pose is stored relative to the body's centre of mass. Without rotation, a body
    // at (0,1,0) and a shape at (0,3,0) give an offset of (0,2,0).
    const btTransform local = BodyPose(*rb).inverse() * ToBt(pos, rot);
    r.compound->addChildShape(local, s.shape.get());
    // Appended in step with the compound, because ResolveCollider uses Bullet's child index on
    // this list.
    r.children.push_back(&c);
    s.inCompound = true;
    s.body = rb;
    rb->ApplyMassProps();
  } else if (c.isTrigger()) {
    auto ghost = std::make_unique<btPairCachingGhostObject>();
    ghost->setCollisionShape(s.shape.get());
    ghost->setCollisionFlags(ghost->getCollisionFlags() |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    ghost->setWorldTransform(ToBt(pos, rot));
    ghost->setUserPointer(&s.owner);
    // Bullet skips a pair when both sides are asleep, so a ghost that dozed off would lose its
    // overlap with a resting body.
    ghost->forceActivationState(DISABLE_DEACTIVATION);
    w.addCollisionObject(ghost.get(), group::kSensor,
                         group::MaskFor(group::kSensor, rb != nullptr));
    s.object = std::move(ghost);
    s.body = rb;
  } else {
    // A mass of zero makes a Bullet body static.
    auto body = std::make_unique<btRigidBody>(0.0f, nullptr, s.shape.get());
    body->setWorldTransform(ToBt(pos, rot));
    body->setInterpolationWorldTransform(body->getWorldTransform());
    body->setUserPointer(&s.owner);
    w.addRigidBody(body.get(), group::kStatic, group::MaskFor(group::kStatic));
    s.object = std::move(body);
    s.body = nullptr;
  }
  s.lastPos = pos;
  s.lastRot = rot;
  s.inWorld = true;
}

// Undoes Bind in any of its forms. The shape is destroyed last, once the compound or the world no
// longer uses it.
void PhysicsSystem::Unbind(Collider& c) {
  ColliderState& s = c.state();
  if (!s.inWorld) return;
  // Drops the collider's pairs before its object goes, so leaving the world brings no exit events.
  contacts_->Forget(c);
  if (s.inCompound && s.body) {
    RigidbodyState& r = s.body->state();
    auto it = std::find(r.children.begin(), r.children.end(), &c);
    if (it != r.children.end()) {
      // Bullet fills the hole with the last child; keep the index list the same way.
      const int i = static_cast<int>(it - r.children.begin());
      // Removing index 1 from A, B, C, D leaves A, D, C on both sides.
      r.compound->removeChildShapeByIndex(i);
      r.children[static_cast<size_t>(i)] = r.children.back();
      r.children.pop_back();
    }
    s.body->ApplyMassProps();
  } else if (s.object) {
    world_->world().removeCollisionObject(s.object.get());
    s.object.reset();
  }
  s.shape.reset();
  s.inCompound = false;
  s.body = nullptr;
  s.inWorld = false;
  bindingsDirty_ = true;
}

void PhysicsSystem::SyncBindings() {
  if (!bindingsDirty_) return;
  bindingsDirty_ = false;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider& c = *colliders_[i];
    ColliderState& s = c.state();
    // The body that should hold the collider may have changed, for instance when one was added
    // above it; unbinding lets the next line bind it afresh.
    if (s.inWorld && FindBody(c) != s.body) Unbind(c);
    if (!s.inWorld) Bind(c);
  }
  // Unbind raised the flag again for each collider moved in the loop. Those are already rebound,
  // so without this the next sync would repeat the pass.
  bindingsDirty_ = false;
}

// Carries moves by game code into Bullet: first the bodies, then the colliders with an object of
// their own.
void PhysicsSystem::SyncPoses() {
  for (Rigidbody* rb : bodies_) {
    RigidbodyState& s = rb->state();
    btRigidBody& body = *s.body;
    Transform& t = rb->transform();
    if (rb->isKinematic()) {
      // Bullet works out the kinematic body's velocity from this move; a jump further than
      // anything moves in one step is a teleport, and leaves the body at rest.
      const btTransform pose = BodyPose(*rb);
      if (!(pose == body.getWorldTransform())) {
        const float jump = (pose.getOrigin() - body.getWorldTransform().getOrigin()).length();
        body.setWorldTransform(pose);
        if (jump > kTeleportDistance) body.setInterpolationWorldTransform(pose);
        world_->world().updateSingleAabb(&body);
      }
    } else if (!s.seenValid || t.version() != s.seenVersion) {
      const btTransform pose = BodyPose(*rb);
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
      // A sleeping body that was moved, perhaps into mid-air, has to wake in order to fall or
      // collide.
      body.activate(true);
      world_->world().updateSingleAabb(&body);
      s.seenVersion = t.version();
      s.seenValid = true;
    }
  }
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider& c = *colliders_[i];
    ColliderState& s = c.state();
    // Colliders inside a compound have no object and travel with their body.
    if (!s.inWorld || !s.object) continue;
    // Scale is built into the shape, so a change needs a new shape and not just a new pose.
    if (c.transform().lossyScale() != s.scale) {
      Unbind(c);
      Bind(c);
      continue;
    }
    glm::vec3 pos;
    glm::quat rot;
    ShapePose(c, pos, rot);
    if (pos == s.lastPos && rot == s.lastRot) continue;
    const btTransform pose = ToBt(pos, rot);
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    world_->world().updateSingleAabb(s.object.get());
    s.lastPos = pos;
    s.lastRot = rot;
  }
}

// Makes, replaces or drops constraints so that each joint matches its settings and the bodies now
// in the world.
void PhysicsSystem::SyncJoints() {
  btDiscreteDynamicsWorld& w = world_->world();
  for (HingeJoint* j : joints_) {
    HingeJointState& s = j->state();
    Rigidbody* own = j->GetComponent<Rigidbody>();
    Rigidbody* other = j->connectedBody();
    // A joint needs its own body in the world and, if it names another, that one too; a body
    // cannot be hinged to itself.
    const bool want = j->isActiveAndEnabled() && own && own->state().inWorld && own != other &&
                      (!other || other->state().inWorld);
    if (s.constraint && (!want || s.dirty || s.madeWith != other)) {
      w.removeConstraint(s.constraint.get());
      s.constraint.reset();
    }
    if (!want || s.constraint) continue;
    btRigidBody& a = *own->state().body;
    const glm::vec3 scale = own->transform().lossyScale();
    // The anchor is measured from the object's origin but Bullet's pivot from the centre of mass.
    // An anchor of (0,1,0) at scale 2 with the centre of mass at (0,0.5,0) gives (0,1.5,0).
    const btVector3 pivotA = ToBt(j->anchor() * scale - own->centerOfMass());
    const glm::vec3 ax =
        glm::length(j->axis()) > 1e-6f ? glm::normalize(j->axis()) : glm::vec3(1, 0, 0);
    const btVector3 axisA = ToBt(ax);
    if (other) {
      btRigidBody& b = *other->state().body;
      const btTransform& ta = a.getWorldTransform();
      const btTransform& tb = b.getWorldTransform();
      // The same world point and axis are expressed in b's frame, so the hinge starts satisfied
      // and does not pull the bodies together. The transpose of a rotation is its inverse.
      const btVector3 pivotB = tb.inverse() * (ta * pivotA);
      const btVector3 axisB = tb.getBasis().transpose() * (ta.getBasis() * axisA);
      s.constraint = std::make_unique<btHingeConstraint>(a, b, pivotA, pivotB, axisA, axisB);
    } else {
      s.constraint = std::make_unique<btHingeConstraint>(a, pivotA, axisA);
    }
    if (j->limit() < 180.0f) {
      // Bullet takes radians: a limit of 30 degrees becomes about -0.524 to 0.524.
      const btScalar r = glm::radians(j->limit());
      s.constraint->setLimit(-r, r);
    }
    // The flag turns off collisions between the two joined bodies, which often overlap at the
    // hinge.
    w.addConstraint(s.constraint.get(), true);
    a.activate(true);
    s.madeWith = other;
    s.dirty = false;
  }
}

// Also called by queries, so it returns at once when no binding has changed. Masses come after the
// bindings, since those decide which shapes a body has.
void PhysicsSystem::SyncShapes() {
  if (!bindingsDirty_) return;
  SyncBindings();
  for (Rigidbody* rb : bodies_)
    if (rb->state().massDirty) rb->ApplyMassProps();
}

// The order matters: bodies need their colliders first, and a new hinge takes hold at the poses
// the bodies have at that moment, so those must be current.
void PhysicsSystem::Sync() {
  SyncShapes();
  SyncPoses();
  SyncJoints();
}

void PhysicsSystem::WriteBack(float dt) {
  for (Rigidbody* rb : bodies_) {
    RigidbodyState& s = rb->state();
    // Kinematic bodies follow their objects and not the reverse, and a sleeping body has not
    // moved.
    if (rb->isKinematic() || !s.body->isActive()) continue;
    WriteObjectPose(*rb, s.body->getWorldTransform());
  }
  Interpolate(dt);
}

void PhysicsSystem::Interpolate(float dt) {
  // The share of a step that has passed since the last one: 0.005 s into a step of 0.02 s gives
  // 0.25, a quarter of the way from the previous pose to the current one.
  const float alpha =
      std::clamp(static_cast<float>((Time::time() - Time::fixedTime()) / dt), 0.0f, 1.0f);
  for (Rigidbody* rb : bodies_) {
    RigidbodyState& s = rb->state();
    if (!rb->interpolate() || rb->isKinematic() || !s.hasPrevious) continue;
    // Game code moved it since: that move stands until the next step takes it up.
    if (!s.seenValid || rb->transform().version() != s.seenVersion) continue;
    const btTransform& now = s.body->getWorldTransform();
    btTransform shown;
    shown.setOrigin(s.previous.getOrigin().lerp(now.getOrigin(), alpha));
    shown.setRotation(s.previous.getRotation().slerp(now.getRotation(), alpha));
    // Changes the object and leaves the body alone. The version noted by the call keeps SyncPoses
    // from pushing this blended pose back into the simulation.
    WriteObjectPose(*rb, shown);
  }
}

void PhysicsSystem::BeginFrame() {
  // Frames without a step still move interpolated objects on.
  if (Engine::fixedStepsLastFrame() == 0) Interpolate(Time::kFixedDeltaTime);
}

void PhysicsSystem::FixedStep(float dt) {
  Sync();
  // Walked by index, because a listener may add another during its call.
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->PrePhysicsStep(dt);
  // A listener that reshaped a body must not leave it stepping without its colliders.
  SyncShapes();
  for (Rigidbody* rb : bodies_) {
    RigidbodyState& s = rb->state();
    // Taken after the syncs, so a body that game code has just moved is not blended across the
    // jump.
    s.previous = s.body->getWorldTransform();
    s.hasPrevious = true;
  }
  world_->Step(dt);
  ++steps_;
  WriteBack(dt);
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->PostPhysicsStep(dt);
  // Collected after the listeners have run, since they may have unbound colliders.
  triggers_.clear();
  for (Collider* c : colliders_)
    if (c->state().inWorld && c->state().isGhost()) triggers_.push_back(c);
  // Events come last, once poses are written back, so receivers see the result of the step and can
  // change objects without disturbing the loops above.
  contacts_->Update(world_->world(), triggers_);
  contacts_->Dispatch();
}

void PhysicsSystem::SceneUnloading() {
  // Pairs of the departing scene are dropped with no exit events, and the next scene is compared
  // with empty sets.
  contacts_->Clear();
}

}  // namespace bl
