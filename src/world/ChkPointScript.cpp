/*
 * When a collider tagged "Bus 1" enters, stores this object's pose in RsetScript's statics, so the
 * last checkpoint entered replaces the earlier one.
 */
#include "world/ChkPointScript.h"

#include "controls/RsetScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/WorldSceneData.h"

void ChkPointScript::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Bus 1")) return;
  RsetScript::chkPointP = transform().position();
  RsetScript::chkPointR = transform().localRotation();
  world::SetShown(chkp, false, "ChkPointScript", "chkp");
}
