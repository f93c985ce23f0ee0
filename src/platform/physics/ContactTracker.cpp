/*
 * Turns Bullet's contact manifolds into enter and exit calls on components. After a world step,
 * Update builds the current trigger overlaps and touching pairs, compares them with the sets kept
 * from the step before and queues the differences; Dispatch then delivers the queues. Triggers
 * queue both enters and exits, while solid pairs queue just their begins. Forget and Clear edit
 * the kept sets and the queues, so a collider that leaves the world drops out of later
 * comparisons.
 */
#include "platform/physics/ContactTracker_impl.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert_impl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderState_impl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RigidbodyState_impl.h"

namespace bl {
namespace {
// Points this close still count as touching for a collision; a trigger needs real overlap.
constexpr float kTouchDistance = 0.01f;
// Bullet's contact distance is negative once shapes sink into each other. A gap of 0.005 therefore
// counts as a collision touch but not as a trigger overlap, while -0.005 counts as both.
constexpr float kOverlapDistance = 0.0f;

// Asked again between the two sides of a pair, because the first side's receivers may have unbound
// or deactivated either collider.
bool Live(Collider* c) {
  return c && c->state().inWorld && c->gameObject().activeInHierarchy();
}

Rigidbody* BodyOf(Collider* c) {
  return c->state().body;
}

// A collider with no body counts as static here, the same as one on a kinematic body.
bool DynamicBody(Collider* c) {
  Rigidbody* rb = BodyOf(c);
  return rb && !rb->isKinematic();
}

// Every live component of the collider's object, and of its body's object when that is
// another one.
template <class F>
void ForReceivers(Collider& self, F&& fn) {
  GameObject* own = &self.gameObject();
  Rigidbody* rb = BodyOf(&self);
  GameObject* bodyObj = rb ? &rb->gameObject() : nullptr;
  // A collider on the body's own object makes both entries equal; the second then becomes null, so
  // no component hears the same event twice.
  for (GameObject* o : {own, bodyObj == own ? nullptr : bodyObj}) {
    if (!o) continue;
    const auto& comps = o->components();
    const size_t n = comps.size();
    // The count is taken up front, so components added by a receiver miss this event; the second
    // test stops the loop if a receiver shrinks the list.
    for (size_t i = 0; i < n && i < comps.size(); ++i)
      if (comps[i]->isActiveAndEnabled()) fn(*comps[i]);
  }
}

// Builds the contact as self's components should see it. The caller passes a contact whose normal
// already points towards self.
Collision Describe(Collider& other, Collider& self, const ContactPoint& contact) {
  Collision c;
  c.collider = &other;
  c.rigidbody = BodyOf(&other);
  c.gameObject = c.rigidbody ? &c.rigidbody->gameObject() : &other.gameObject();
  const glm::vec3 vo = c.rigidbody ? c.rigidbody->velocity() : glm::vec3(0.0f);
  const glm::vec3 vs = BodyOf(&self) ? BodyOf(&self)->velocity() : glm::vec3(0.0f);
  // A side without a body counts as standing still. With the other at (3,0,0) and self at (-2,0,0)
  // the result is (5,0,0).
  c.relativeVelocity = vo - vs;
  c.contacts.push_back(contact);
  return c;
}
}  // namespace

// A collider with its own Bullet object is found directly. For a body, the index picks from its
// children list, which has to stay in the same order as the compound's shapes; an index outside
// the list, such as -1, gives the first child.
Collider* ResolveCollider(const btCollisionObject* o, int childIndex) {
  PhysicsOwner* owner = OwnerOf(o);
  if (!owner) return nullptr;
  if (owner->collider) return owner->collider;
  if (!owner->body) return nullptr;
  const auto& children = owner->body->state().children;
  if (children.empty()) return nullptr;
  if (childIndex < 0 || static_cast<size_t>(childIndex) >= children.size()) return children[0];
  return children[static_cast<size_t>(childIndex)];
}

void ContactTracker::Update(btDiscreteDynamicsWorld& world,
                            const std::vector<Collider*>& triggers) {
  // Triggers: the exact overlaps of each ghost, from the world's contact manifolds.
  triggerNow_.clear();
  // The ghost's own cache says which objects are near it, but the collision algorithm that holds
  // the contact points belongs to the world's entry for the same two proxies, so each pair is
  // looked up again there.
  btOverlappingPairCache* worldPairs = world.getPairCache();
  for (Collider* t : triggers) {
    auto* ghost = static_cast<btPairCachingGhostObject*>(t->state().object.get());
    btBroadphasePairArray& pairs = ghost->getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      btBroadphasePair* wp = worldPairs->findPair(pairs[i].m_pProxy0, pairs[i].m_pProxy1);
      if (!wp || !wp->m_algorithm) continue;
      // getAllContactManifolds appends, so manifolds of the previous pair would be counted again
      // without this.
      manifolds_.resize(0);
      wp->m_algorithm->getAllContactManifolds(manifolds_);
      for (int m = 0; m < manifolds_.size(); ++m) {
        btPersistentManifold* man = manifolds_[m];
        // Bullet may list the ghost on either side, and the child index must come from the side of
        // the other object.
        const bool ghostFirst = man->getBody0() == ghost;
        const btCollisionObject* otherObj = ghostFirst ? man->getBody1() : man->getBody0();
        for (int p = 0; p < man->getNumContacts(); ++p) {
          const btManifoldPoint& pt = man->getContactPoint(p);
          if (pt.getDistance() > kOverlapDistance) continue;
          Collider* other = ResolveCollider(otherObj, ghostFirst ? pt.m_index1 : pt.m_index0);
          if (!other || other == t || !other->state().inWorld) continue;
          Rigidbody* rbT = BodyOf(t);
          Rigidbody* rbO = BodyOf(other);
          // A trigger needs a body on one side, and never reports its own body.
          if ((!rbT && !rbO) || (rbT && rbT == rbO)) continue;
          // Several points can yield the same pair; the duplicates go after the sort.
          triggerNow_.emplace_back(t, other);
        }
      }
    }
  }
  // Sorting puts equal pairs side by side for unique, and set_difference needs both of its inputs
  // sorted. If the last step had {A, B} and this one has {B, C}, C is an enter, A is an exit and B
  // causes nothing.
  std::sort(triggerNow_.begin(), triggerNow_.end());
  triggerNow_.erase(std::unique(triggerNow_.begin(), triggerNow_.end()), triggerNow_.end());
  enters_.clear();
  exits_.clear();
  std::set_difference(triggerNow_.begin(), triggerNow_.end(), triggerPairs_.begin(),
                      triggerPairs_.end(), std::back_inserter(enters_));
  std::set_difference(triggerPairs_.begin(), triggerPairs_.end(), triggerNow_.begin(),
                      triggerNow_.end(), std::back_inserter(exits_));
  // The new set becomes the base for the next comparison; the old one is cleared at the next
  // Update.
  triggerPairs_.swap(triggerNow_);

  // Collisions: pairs of solid colliders with a contact point, at least one on a dynamic body.
  touchNow_.clear();
  btDispatcher* dispatcher = world.getDispatcher();
  for (int m = 0; m < dispatcher->getNumManifolds(); ++m) {
    btPersistentManifold* man = dispatcher->getManifoldByIndexInternal(m);
    const btCollisionObject* a = man->getBody0();
    const btCollisionObject* b = man->getBody1();
    // Trigger ghosts carry the no-response flag, so they drop out here and are handled by the loop
    // above alone.
    if (!a->hasContactResponse() || !b->hasContactResponse()) continue;
    for (int p = 0; p < man->getNumContacts(); ++p) {
      const btManifoldPoint& pt = man->getContactPoint(p);
      if (pt.getDistance() > kTouchDistance) continue;
      Collider* ca = ResolveCollider(a, pt.m_index0);
      Collider* cb = ResolveCollider(b, pt.m_index1);
      if (!ca || !cb || ca == cb) continue;
      if (!DynamicBody(ca) && !DynamicBody(cb)) continue;
      Touch t;
      // Bullet's normal points from b to a.
      t.contact.point = ToGlm(pt.getPositionWorldOnB());
      t.contact.normal = ToGlm(pt.m_normalWorldOnB);
      t.contact.separation = pt.getDistance();
      // Ordering by address gives two colliders one key whichever side Bullet names first. The
      // normal turns with the swap, so that it still points from second to first.
      if (cb < ca) {
        std::swap(ca, cb);
        t.contact.normal = -t.contact.normal;
      }
      t.pair = {ca, cb};
      touchNow_.push_back(t);
    }
  }
  // Comparing pairs alone lets unique keep one touch for each pair, so a Collision carries a
  // single contact point even when the shapes meet at several.
  std::sort(touchNow_.begin(), touchNow_.end(),
            [](const Touch& x, const Touch& y) { return x.pair < y.pair; });
  touchNow_.erase(std::unique(touchNow_.begin(), touchNow_.end(),
                              [](const Touch& x, const Touch& y) { return x.pair == y.pair; }),
                  touchNow_.end());
  begins_.clear();
  size_t k = 0;
  // Both lists are sorted by pair, so k moves forward only and one pass finds the new touches.
  // With old {A, C} and new {A, B, C}, just B is queued.
  for (const Touch& t : touchNow_) {
    while (k < touchPairs_.size() && touchPairs_[k] < t.pair) ++k;
    if (k >= touchPairs_.size() || touchPairs_[k] != t.pair) begins_.push_back(t);
  }
  touchPairs_.clear();
  for (const Touch& t : touchNow_) touchPairs_.push_back(t.pair);
}

// Delivers exits first, then trigger enters, then collision begins. In each pair the first
// collider's receivers are called before the second's.
void ContactTracker::Dispatch() {
  // Receivers may take colliders out of the world, which edits the pending lists: deliver
  // from copies and check each side is still there.
  exitsOut_.swap(exits_);
  entersOut_.swap(enters_);
  beginsOut_.swap(begins_);
  enters_.clear();
  exits_.clear();
  begins_.clear();
  for (const Pair& p : exitsOut_) {
    if (!Live(p.first) || !Live(p.second)) continue;
    ForReceivers(*p.first, [&](Component& c) { c.OnTriggerExit(*p.second); });
    if (!Live(p.first) || !Live(p.second)) continue;
    ForReceivers(*p.second, [&](Component& c) { c.OnTriggerExit(*p.first); });
  }
  for (const Pair& p : entersOut_) {
    if (!Live(p.first) || !Live(p.second)) continue;
    ForReceivers(*p.first, [&](Component& c) { c.OnTriggerEnter(*p.second); });
    if (!Live(p.first) || !Live(p.second)) continue;
    ForReceivers(*p.second, [&](Component& c) { c.OnTriggerEnter(*p.first); });
  }
  for (const Touch& t : beginsOut_) {
    Collider* a = t.pair.first;
    Collider* b = t.pair.second;
    if (!Live(a) || !Live(b)) continue;
    Collision toA = Describe(*b, *a, t.contact);
    ForReceivers(*a, [&](Component& c) { c.OnCollisionEnter(toA); });
    if (!Live(a) || !Live(b)) continue;
    // The stored normal points from b to a, which suits a's receivers; b needs the opposite
    // direction.
    ContactPoint flipped = t.contact;
    flipped.normal = -flipped.normal;
    Collision toB = Describe(*a, *b, flipped);
    ForReceivers(*b, [&](Component& c) { c.OnCollisionEnter(toB); });
  }
  exitsOut_.clear();
  entersOut_.clear();
  beginsOut_.clear();
}

// Since the pair also leaves the kept sets, a collider that is bound again while still overlapping
// is reported as a new enter.
void ContactTracker::Forget(const Collider& c) {
  auto involves = [&](const Pair& p) { return p.first == &c || p.second == &c; };
  triggerPairs_.erase(std::remove_if(triggerPairs_.begin(), triggerPairs_.end(), involves),
                      triggerPairs_.end());
  touchPairs_.erase(std::remove_if(touchPairs_.begin(), touchPairs_.end(), involves),
                    touchPairs_.end());
  enters_.erase(std::remove_if(enters_.begin(), enters_.end(), involves), enters_.end());
  exits_.erase(std::remove_if(exits_.begin(), exits_.end(), involves), exits_.end());
  begins_.erase(std::remove_if(begins_.begin(), begins_.end(),
                               [&](const Touch& t) { return involves(t.pair); }),
                begins_.end());
}

void ContactTracker::Clear() {
  triggerPairs_.clear();
  touchPairs_.clear();
  enters_.clear();
  exits_.clear();
  begins_.clear();
}

}  // namespace bl
