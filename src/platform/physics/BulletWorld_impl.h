#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>

class btGhostPairCallback;

namespace bl {

// Collision filter groups. Sensors (trigger volumes) are their own group so that wheel rays
// and queries can leave them out.
namespace group {
inline constexpr int kDynamic = 1 << 0;
inline constexpr int kStatic = 1 << 1;
inline constexpr int kKinematic = 1 << 2;
inline constexpr int kSensor = 1 << 6;
// A body with no collider: integrated, but touches nothing.
inline constexpr int kNone = 1 << 7;
inline constexpr int kSolid = kDynamic | kStatic | kKinematic;

// Who meets whom: statics and kinematics never meet each other, sensors never meet sensors,
// and a sensor with no body sees only bodies.
constexpr int MaskFor(int g, bool sensorHasBody = true) {
  switch (g) {
    case kDynamic:
      return kSolid | kSensor;
    case kStatic:
      return kDynamic | kKinematic | kSensor;
    case kKinematic:
      return kDynamic | kSensor;
    case kSensor:
      return sensorHasBody ? kSolid : (kDynamic | kKinematic);
    default:
      return 0;
  }
}
}  // namespace group

// The Bullet world: broadphase, dispatcher, solver, and the ghost pair callback that lets
// trigger volumes keep their overlapping pairs.
class BulletWorld {
 public:
  BulletWorld();
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& world() { return *world_; }
  // One step of exactly dt seconds, no substeps and no interpolation.
  void Step(float dt);
  // Half of the diagonal of everything in the world, from the origin: a ray this long from
  // inside the world reaches every object.
  float ReachFrom(const btVector3& origin) const;

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btGhostPairCallback> ghostCallback_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace bl
