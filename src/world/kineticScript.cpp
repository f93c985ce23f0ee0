/*
 * Breaks an object apart on contact with "ground" or "Player". Entering again is harmless to parts
 * already loose: they keep their body and have no parent to leave.
 */
#include "world/kineticScript.h"

#include "gameplay/GameplayLookup.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

// Gives the part a body and detaches it, in the order asked for: body first for the player,
// detaching first for the ground. A part that already has a body keeps its mass.
void kineticScript::Loosen(bl::Transform& part, bool bodyFirst) {
  auto addBody = [&] {
    bl::GameObject& o = part.gameObject();
    if (o.GetComponent<bl::Rigidbody>()) return;
    o.AddComponent<bl::Rigidbody>().setMass(partMass);
  };
  if (bodyFirst) addBody();
  if (part.parent()) part.SetParent(nullptr, true);
  if (!bodyFirst) addBody();
}

void kineticScript::OnTriggerEnter(bl::Collider& other) {
  const bool ground = other.gameObject().CompareTag("ground");
  const bool player = other.gameObject().CompareTag("Player");
  if (!ground && !player) return;
  for (bl::Transform* part : childs)
    if (part) Loosen(*part, player);
  gameplay::SetActiveIfThere(controllert, false);
  if (!broken_) {
    broken_ = true;
    // What is left holds only the volume: it stays where it broke instead of falling away.
    if (auto* own = GetComponent<bl::Rigidbody>()) own->setIsKinematic(true);
  }
}
