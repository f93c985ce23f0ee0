#include "platform/physics/BulletWorld_impl.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <algorithm>

namespace bl {

namespace {

// Bullet's pools start with room for 4,096 contact manifolds and as many collision
// algorithms, 4 MB written at start-up. The busiest frame of any mode (Destruction with its
// loose parts) holds under a hundred of each; past the pool Bullet takes from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

}  // namespace

BulletWorld::BulletWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      ghostCallback_(std::make_unique<btGhostPairCallback>()) {
  broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(ghostCallback_.get());
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), config_.get());
  world_->setGravity(btVector3(0, -9.81f, 0));
}

BulletWorld::~BulletWorld() {
  // Whatever is still in the world belongs to components; they are gone or going, so only
  // let go of the pointers.
  for (int i = world_->getNumConstraints() - 1; i >= 0; --i)
    world_->removeConstraint(world_->getConstraint(i));
  for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
    world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

void BulletWorld::Step(float dt) {
  if (dt > 0.0f) world_->stepSimulation(dt, 0);
}

float BulletWorld::ReachFrom(const btVector3& origin) const {
  btVector3 lo(0, 0, 0), hi(0, 0, 0);
  broadphase_->getBroadphaseAabb(lo, hi);
  float reach = 1.0f;
  for (int c = 0; c < 8; ++c) {
    const btVector3 corner((c & 1) ? hi.x() : lo.x(), (c & 2) ? hi.y() : lo.y(),
                           (c & 4) ? hi.z() : lo.z());
    reach = std::max(reach, (corner - origin).length());
  }
  return reach + 1.0f;
}

}  // namespace bl
