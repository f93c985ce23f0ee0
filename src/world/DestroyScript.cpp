#include "world/DestroyScript.h"

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void DestroyScript::OnTriggerEnter(bl::Collider& other) {
  bl::GameObject& part = other.gameObject();
  bl::GameObject* parent = part.parentObject();
  // The cars keep their colliders two levels below their root; anything else is not a car.
  bl::GameObject* vehicle = parent ? parent->parentObject() : nullptr;
  if (!vehicle) return;
  if (vehicle->CompareTag("Player")) {
    if (GameplayScript* c = gameplay::Controller())
      c->FailBecause("A target car got past the roadblock.");
    gameObject().SetActive(false);
  }
  if (vehicle->CompareTag("Public")) part.SetActive(false);
}
