#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsOwner_impl.h"

namespace bl {

class Collider;

// The Bullet side of a Rigidbody: its body and compound shape, kept for the component's
// whole life so joints and vehicles can hold on to them.
struct RigidbodyState {
  PhysicsOwner owner;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // for a body with no collider yet
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider*> children;  // by compound child index
  bool inWorld = false;
  bool massDirty = true;
  uint64_t seenVersion = 0;  // transform version after our last write
  bool seenValid = false;
  int group = 0;
  bool neverSleep = false;
  btTransform previous = btTransform::getIdentity();  // pose before the last step
  bool hasPrevious = false;                           // vehicles: Bullet must keep updating them
};

}  // namespace bl
