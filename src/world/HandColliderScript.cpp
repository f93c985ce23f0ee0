/*
 * Reacts only when the entering collider's own object is tagged "Enemy"; nothing here shows the
 * image again.
 */
#include "world/HandColliderScript.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void HandColliderScript::OnTriggerEnter(bl::Collider& other) {
  if (handPNG && other.gameObject().CompareTag("Enemy")) handPNG->SetActive(false);
}
