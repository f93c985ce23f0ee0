/*
 * Spawns the template in the launcher's pose, so a push along the shot's own y axis follows the
 * launcher's up axis.
 */
#include "world/Firescript.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Templates.h"

void Firescript::Fire() {
  const bl::Transform& t = transform();
  bl::GameObject* shot = bl::Templates::Instantiate(fire, t.position(), t.rotation());
  if (!shot) return;
  // launchvelocity is applied as a force, so the speed gained also depends on the body's mass.
  if (auto* body = shot->GetComponent<bl::Rigidbody>())
    body->AddRelativeForce({0.0f, launchvelocity, 0.0f}, bl::ForceMode::Force);
}
