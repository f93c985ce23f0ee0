#pragma once
#include <btBulletDynamicsCommon.h>

#include <utility>
#include <vector>

#include "platform/physics/Collision.h"

namespace bl {

class Collider;

// Compares, step to step, which colliders overlap each trigger and which collider pairs
// touch, and delivers the enter and exit events.
class ContactTracker {
 public:
  // After a world step: works out the new sets and the events they imply.
  void Update(btDiscreteDynamicsWorld& world, const std::vector<Collider*>& triggers);
  // Delivers the events found by the last Update; receivers may deactivate objects.
  void Dispatch();
  // A collider leaves the world: its pairs are dropped with no events.
  void Forget(const Collider& c);
  void Clear();

 private:
  using Pair = std::pair<Collider*, Collider*>;
  struct Touch {
    Pair pair;
    ContactPoint contact;  // normal points from second to first
  };
  std::vector<Pair> triggerPairs_, triggerNow_;  // (trigger, other), sorted
  std::vector<Pair> touchPairs_;                 // (lower, higher), sorted
  std::vector<Touch> touchNow_;
  std::vector<Pair> enters_, exits_;
  std::vector<Touch> begins_;
  std::vector<Pair> entersOut_, exitsOut_;
  std::vector<Touch> beginsOut_;
  btManifoldArray manifolds_;
};

}  // namespace bl
