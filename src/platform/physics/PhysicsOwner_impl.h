#pragma once
#include <btBulletDynamicsCommon.h>

namespace bl {

class Collider;
class Rigidbody;

// What a Bullet object's user pointer leads to: a collider with an object of its own, or a
// rigid body whose compound shape holds colliders by child index.
struct PhysicsOwner {
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;
};

inline PhysicsOwner* OwnerOf(const btCollisionObject* o) {
  return o ? static_cast<PhysicsOwner*>(o->getUserPointer()) : nullptr;
}

// The collider behind a Bullet object and a child index of its compound shape (-1 when it
// has none); nullptr for objects the game did not make.
Collider* ResolveCollider(const btCollisionObject* o, int childIndex);

}  // namespace bl
