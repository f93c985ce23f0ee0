/*
 * Finds the ground under a wheel with one closest-hit ray, whose filter drops the vehicle's own
 * chassis and objects without contact response.
 */
#include "platform/vehicle/VehicleRaycaster_impl.h"

#include "platform/physics/BulletWorld_impl.h"

namespace bl {
namespace {
struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
  GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject* self)
      : ClosestRayResultCallback(from, to), self_(self) {
    m_collisionFilterGroup = group::kDynamic;
    m_collisionFilterMask = group::kSolid;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Rejecting here rather than after the cast matters because only the closest hit is kept: a
    // trigger above the road would otherwise hide the road.
    return obj != self_ && !(obj->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }
  const btCollisionObject* self_;
};
}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
  GroundRay ray(from, to, chassis_);
  world_->rayTest(from, to, ray);
  if (!ray.hasHit()) return nullptr;
  const btRigidBody* body = btRigidBody::upcast(ray.m_collisionObject);
  // Null tells Bullet that the wheel touches nothing, so a hit on an object that is no rigid body
  // counts as air.
  if (!body || !body->hasContactResponse()) return nullptr;
  result.m_hitPointInWorld = ray.m_hitPointWorld;
  result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
  result.m_distFraction = ray.m_closestHitFraction;
  return const_cast<btRigidBody*>(body);
}

}  // namespace bl
