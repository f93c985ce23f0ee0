#pragma once
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/physics/PhysicsOwner_impl.h"

namespace bl {

// How a collider stands in the world: either a child of a body's compound shape, or an
// object of its own (a static body, or a ghost for a trigger).
struct ColliderState {
  PhysicsOwner owner;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object, when not in a compound
  Rigidbody* body = nullptr;                  // compound holder, or the trigger's body
  bool inCompound = false;
  bool registered = false;  // live and known to the system
  bool inWorld = false;     // present in the world in one way or the other
  glm::vec3 scale{1.0f};    // the scale the shape was made at
  glm::vec3 lastPos{0.0f};  // pose last given to the own object
  glm::quat lastRot{1.0f, 0.0f, 0.0f, 0.0f};
  bool isGhost() const { return object && !btRigidBody::upcast(object.get()); }
};

}  // namespace bl
