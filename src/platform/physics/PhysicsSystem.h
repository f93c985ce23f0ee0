#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Engine.h"

namespace bl {

class BulletWorld;
class ContactTracker;
class Collider;
class Rigidbody;
class HingeJoint;

// Something that acts around every physics step (vehicles): before it, after every
// FixedUpdate, and after it, once bodies have moved.
class PhysicsStepListener {
 public:
  virtual ~PhysicsStepListener() = default;
  virtual void PrePhysicsStep(float /*dt*/) {}
  virtual void PostPhysicsStep(float /*dt*/) {}
};

// The physics of the loaded scene. It joins the frame loop by itself when first used; at
// each fixed step it brings bodies in line with transforms moved by game code, steps the
// world, moves the transforms of dynamic bodies, and delivers trigger and collision events.
class PhysicsSystem : public EngineSystem {
 public:
  static PhysicsSystem& Get();

  void BeginFrame() override;
  void FixedStep(float dt) override;
  void SceneUnloading() override;

  // Brings the world in line with the components (new bodies, moved statics and triggers,
  // joints). Runs before each step.
  void Sync();
  // Only colliders and bodies that came or went: queries see those at once, and objects
  // moved by game code from the next step on, as the bodies do.
  void SyncShapes();
  int stepCount() const { return steps_; }

  // Engine side, for the components.
  BulletWorld& world() { return *world_; }
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& b);
  void RemoveBody(Rigidbody& b);
  void BodyGone(Rigidbody& b);
  void AddJoint(HingeJoint& j);
  void RemoveJoint(HingeJoint& j);
  void AddListener(PhysicsStepListener& l);
  void RemoveListener(PhysicsStepListener& l);
  void MarkBindingsDirty() { bindingsDirty_ = true; }
  // Detaches a collider from whatever holds it in the world, with no exit events.
  void Unbind(Collider& c);

 private:
  PhysicsSystem();
  void Bind(Collider& c);
  void SyncBindings();
  void SyncPoses();
  void SyncJoints();
  void WriteBack(float dt);
  // Puts interpolating bodies' objects between their last two steps, by how far the game
  // clock has gone past the last one.
  void Interpolate(float dt);

  std::unique_ptr<BulletWorld> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<HingeJoint*> joints_;
  std::vector<PhysicsStepListener*> listeners_;
  std::vector<Collider*> triggers_;
  bool bindingsDirty_ = false;
  int steps_ = 0;
};

}  // namespace bl
