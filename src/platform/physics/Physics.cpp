/*
 * Answers ray and sphere queries against the Bullet world and changes its gravity. A query rejects
 * unusable input, lets PhysicsSystem bring its bindings up to date, then runs a Bullet test whose
 * callback turns each hit into a collider and filters it by trigger and layer. SyncShapes updates
 * bindings and not poses, so a moved object that stays bound is found at its last synced pose.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert_impl.h"
#include "platform/physics/BulletWorld_impl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderState_impl.h"
#include "platform/physics/PhysicsSystem.h"

namespace bl {
namespace {
// Layer 3 is bit 8, so it passes mask 8 and fails mask 4. A layer outside 0 to 31 has no bit and
// passes whatever the mask.
bool Accept(const Collider* c, int layerMask, bool hitTriggers) {
  if (!c || !const_cast<Collider*>(c)->state().inWorld) return false;
  if (c->isTrigger() && !hitTriggers) return false;
  const int layer = c->gameObject().layer;
  return layer < 0 || layer > 31 || (layerMask & (1 << layer)) != 0;
}

struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
  NearestRay(const btVector3& from, const btVector3& to, int layerMask, bool hitTriggers)
      : ClosestRayResultCallback(from, to), mask_(layerMask), triggers_(hitTriggers) {
    // Bullet also checks this group against the mask of the object it meets, so the query presents
    // itself as a dynamic object.
    m_collisionFilterGroup = group::kDynamic;
    m_collisionFilterMask = group::kSolid | (hitTriggers ? group::kSensor : 0);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // For a compound, Bullet stores the child index in the triangle field. For a mesh the same
    // field is a triangle number, which must not be used to pick a child, hence the -1 below.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const bool compound = r.m_collisionObject->getCollisionShape()->isCompound();
    Collider* c = ResolveCollider(r.m_collisionObject, compound ? child : -1);
    // Leaving the closest fraction as it was lets the ray pass through a rejected collider and
    // still find one behind it.
    if (!Accept(c, mask_, triggers_)) return m_closestHitFraction;
    collider = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  Collider* collider = nullptr;
  int mask_;
  bool triggers_;
};

struct SphereContacts : btCollisionWorld::ContactResultCallback {
  SphereContacts(const btCollisionObject* probe, int layerMask, bool hitTriggers)
      : probe_(probe), mask_(layerMask), triggers_(hitTriggers) {
    m_collisionFilterGroup = group::kDynamic;
    m_collisionFilterMask = group::kSolid | (hitTriggers ? group::kSensor : 0);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Gaps of up to 0.001 count as touching.
    if (cp.getDistance() > 1e-3f) return 0;
    const btCollisionObjectWrapper* w = w0->getCollisionObject() == probe_ ? w1 : w0;
    Collider* c = nullptr;
    // Bind points each shape at its collider's owner, so a child of a compound names its collider
    // directly; the index is a fallback.
    if (auto* owner = static_cast<PhysicsOwner*>(w->getCollisionShape()->getUserPointer()))
      c = owner->collider;
    if (!c) c = ResolveCollider(w->getCollisionObject(), w->m_index);
    // One collider can report many contact points, so it is added only if not yet listed.
    if (Accept(c, mask_, triggers_) && std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0;
  }
  std::vector<Collider*> found;
  const btCollisionObject* probe_;
  int mask_;
  bool triggers_;
};
}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, bool hitTriggers) {
  const float len = glm::length(direction);
  // The comparisons are written negated so that NaN, which fails every comparison, is rejected
  // too.
  if (!(len > 1e-9f) || !std::isfinite(len) || !(maxDistance > 0.0f)) return false;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z))
    return false;
  PhysicsSystem& ps = PhysicsSystem::Get();
  ps.SyncShapes();
  BulletWorld& world = ps.world();
  const btVector3 from = ToBt(origin);
  // Bullet needs a finite end point, so an infinite ray gets a length worked out by the world for
  // this start.
  const float reach = std::isfinite(maxDistance) ? maxDistance : world.ReachFrom(from);
  const btVector3 to = from + ToBt(direction / len) * reach;
  NearestRay ray(from, to, layerMask, hitTriggers);
  world.world().rayTest(from, to, ray);
  if (!ray.hasHit() || !ray.collider) return false;
  hit.point = ToGlm(ray.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(ray.m_hitNormalWorld));
  // The fraction is measured along the whole ray: 0.25 of a reach of 40 is a distance of 10.
  hit.distance = ray.m_closestHitFraction * reach;
  hit.collider = ray.collider;
  hit.rigidbody = ray.collider->attachedRigidbody();
  return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      int layerMask, bool hitTriggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              bool hitTriggers) {
  if (!(radius >= 0.0f) || !std::isfinite(radius) || !std::isfinite(center.x) ||
      !std::isfinite(center.y) || !std::isfinite(center.z))
    return {};
  PhysicsSystem& ps = PhysicsSystem::Get();
  ps.SyncShapes();
  // A radius of 0 is allowed and becomes a tiny sphere, which makes the query a point test.
  btSphereShape shape(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  SphereContacts result(&probe, layerMask, hitTriggers);
  ps.world().world().contactTest(&probe, result);
  return std::move(result.found);
}

glm::vec3 Physics::gravity() {
  return ToGlm(PhysicsSystem::Get().world().world().getGravity());
}

void Physics::setGravity(const glm::vec3& g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) return;
  btDiscreteDynamicsWorld& w = PhysicsSystem::Get().world().world();
  w.setGravity(ToBt(g));
  // Bodies keep the gravity they were given when added.
  for (int i = 0; i < w.getNumCollisionObjects(); ++i) {
    btRigidBody* b = btRigidBody::upcast(w.getCollisionObjectArray()[i]);
    // Bodies flagged to ignore the world's gravity keep their own.
    if (b && !(b->getFlags() & BT_DISABLE_WORLD_GRAVITY)) {
      b->setGravity(ToBt(g));
      // A sleeping body would not answer to the new gravity until something else woke it.
      b->activate(true);
    }
  }
}

}  // namespace bl
