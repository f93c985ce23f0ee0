/*
 * Fires a ray from the muzzle and acts on what it strikes: the enemy gets a balloon and a dummy,
 * anything else plays the empty sound, and a miss is silent. The animation flag is raised first
 * and lowered by a delayed call, so it shows even with no muzzle set.
 */
#include "world/raycastFirring.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Animator.h"

namespace {
constexpr float kFireShown = 0.1f;
}

void raycastFirring::Fire() {
  if (fire) fire->SetBool("Fire", true);
  Invoke(&raycastFirring::delay, kFireShown);
  // Cleared before the muzzle check, so lastHit does not show an earlier shot when no ray is cast.
  myhit = bl::RaycastHit{};
  if (!Bullet) return;
  const bl::Transform& muzzle = Bullet->transform();
  if (!bl::Physics::Raycast(muzzle.position(), muzzle.up(), myhit)) {
    myhit = bl::RaycastHit{};
    return;
  }
  if (myhit.collider && myhit.collider->gameObject().CompareTag("Enemy")) {
    TieBalloonAt(myhit.point);
  } else if (emptysound) {
    emptysound->Play();
  }
}

void raycastFirring::TieBalloonAt(const glm::vec3& point) {
  if (Sound)
    if (auto* source = Sound->GetComponent<bl::AudioSource>()) source->Play();
  // The identity rotation; glm's constructor takes w first.
  const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
  bl::Templates::Instantiate(Prefab, point, none);
  bl::Templates::Instantiate(DummyPrefab, point, none);
}

void raycastFirring::delay() {
  if (fire) fire->SetBool("Fire", false);
}

void raycastFirring::Xdelay() {
  if (X) X->SetActive(false);
}
