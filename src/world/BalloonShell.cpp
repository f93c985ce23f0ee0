/*
 * A shell is destroyed at its first collision or when its lifetime runs out; a hit on an Enemy
 * hands the gun a point, and another hit plays the gun's empty sound.
 */
#include "world/BalloonShell.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "world/raycastFirring.h"

void BalloonShell::Start() {
  Invoke(&BalloonShell::Expire, lifetime);
}

void BalloonShell::OnCollisionEnter(bl::Collision& collision) {
  // One shell can touch several colliders; only the first collision counts.
  if (spent_) return;
  spent_ = true;
  // The gun in the player's hands knows what a hit makes and how it sounds.
  auto* gun = bl::GameObject::FindObjectOfType<raycastFirring>();
  const bool enemy = collision.collider && collision.collider->gameObject().CompareTag("Enemy");
  if (gun && enemy) {
    // The contact list may be empty, and then the shell's own position stands in.
    const glm::vec3 at =
        collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
    gun->TieBalloonAt(at);
  } else if (gun && gun->emptysound) {
    gun->emptysound->Play();
  }
  bl::Destroy(&gameObject());
}

void BalloonShell::Expire() {
  bl::Destroy(&gameObject());
}
