/*
 * Moves the roadblock up and down on two static flags and judges what hits it. A "Player" car
 * counts as a catch and leads to DestroyObject or, at the full count, to Comp; a "Public" car
 * leads to Fail. The outcomes run through delayed calls, and iscomp blocks further catches in the
 * meantime.
 */
#include "world/HurdleAnim.h"

#include <string>
#include <vector>

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIDriver.h"

BL_STATIC_FIELD(bool, HurdleAnim::isup, false)
BL_STATIC_FIELD(bool, HurdleAnim::isdown, false)

void HurdleAnim::Start() {
  isup = false;
  rigid = GetComponent<bl::Rigidbody>();
  iscomp = false;
}

void HurdleAnim::Update() {
  glm::vec3 p = transform().localPosition();
  if (isup) {
    // The height first steps past the limit, and the next update snaps it to the exact rest height
    // and clears the flag.
    if (p.y > limitUp) {
      isup = false;
      p.y = kRaised;
    } else {
      p.y += kStep;
    }
  }
  if (isdown) {
    if (p.y < limitDown) {
      isdown = false;
      p.y = kLowered;
    } else {
      p.y -= kStep;
    }
  }
  if (p != transform().localPosition()) transform().setLocalPosition(p);
}

void HurdleAnim::OnCollisionEnter(bl::Collision& collision) {
  bl::GameObject* car = collision.gameObject;
  if (!car) return;
  GameplayScript* controller = gameplay::Controller();
  // After a catch, iscomp stays set until DestroyObject runs 1.5 seconds later, so another target
  // touching the roadblock in that time is not counted.
  if (car->CompareTag("Player") && !iscomp) {
    // Without the tag, repeated contacts of this car cannot count again, and the fail volume and
    // ContinueRestore no longer take it for a free target.
    car->setTag("Untagged");
    for (auto* driver : car->GetComponents<bl::AIDriver>()) driver->setEnabled(false);
    temp = car;
    if (controller) gameplay::SetActiveIfThere(controller->killCollider, false);
    ++GameplayScript::currentCount;
    if (controller && controller->CountText)
      controller->CountText->text = std::to_string(GameplayScript::currentCount) + "/" +
                                    std::to_string(GameplayScript::totalcount);
    // With a total of 3, the second catch hides the car and rearms the roadblock, while the third
    // completes the level and leaves iscomp set.
    if (GameplayScript::currentCount < GameplayScript::totalcount)
      Invoke(&HurdleAnim::DestroyObject, 1.5f);
    else
      Invoke(&HurdleAnim::Comp, 1.0f);
    iscomp = true;
  }
  if (car->CompareTag("Public")) {
    if (controller) gameplay::SetActiveIfThere(controller->killCollider, false);
    Invoke(&HurdleAnim::Fail, 1.0f);
  }
}

void HurdleAnim::DestroyObject() {
  // temp is still the car that was caught, because no other catch can replace it until iscomp is
  // cleared on the next line.
  gameplay::SetActiveIfThere(temp, false);
  iscomp = false;
}

void HurdleAnim::Comp() {
  if (GameplayScript* c = gameplay::Controller()) c->GameCompleteforAdsCalling();
}

void HurdleAnim::Fail() {
  if (GameplayScript* c = gameplay::Controller())
    c->FailBecause("The roadblock stopped a car that was not a target.");
}

void HurdleAnim::Explosion() {
  const glm::vec3 centre = transform().position();
  std::vector<bl::Rigidbody*> bodies;
  for (bl::Collider* c : bl::Physics::OverlapSphere(centre, kExplosionRadius)) {
    bl::Rigidbody* body = c->attachedRigidbody();
    if (!body) continue;
    // A body with several colliders appears once for each in the overlap result. Collecting
    // distinct bodies first gives it one impulse; a car with three colliders would otherwise get
    // three.
    bool seen = false;
    for (bl::Rigidbody* b : bodies) seen = seen || b == body;
    if (!seen) bodies.push_back(body);
  }
  for (bl::Rigidbody* body : bodies)
    body->AddExplosionForce(kExplosionForce, centre, kExplosionRadius, kExplosionLift,
                            bl::ForceMode::Impulse);
}
