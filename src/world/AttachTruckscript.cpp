/*
 * Works in two stages: a collider tagged faketruck that enters the trigger has its body made
 * kinematic and brings up the dialog, then the button handler switches the scene objects over to
 * the real truck.
 */
#include "world/AttachTruckscript.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "world/WorldSceneData.h"

void AttachTruckscript::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("faketruck")) return;
  // The collider's own object is asked first; a collider on a child object may have no body there,
  // so the one it is attached to is the fallback.
  if (auto* body = other.gameObject().GetComponent<bl::Rigidbody>())
    body->setIsKinematic(true);
  else if (auto* attached = other.attachedRigidbody())
    attached->setIsKinematic(true);
  else
    world::ReportSceneFault("AttachTruckscript", "the faketruck has no rigid body");
  // Reached without a body too, so the player can still go on.
  world::SetShown(truckAttachDialouge, true, "AttachTruckscript", "truckAttachDialouge");
}

void AttachTruckscript::okbuttonclicked() {
  constexpr const char* kOwner = "AttachTruckscript";
  world::SetShown(mycamera, true, kOwner, "mycamera");
  world::SetShown(faketruckcamera, false, kOwner, "faketruckcamera");
  world::SetShown(truckAttachDialouge, false, kOwner, "truckAttachDialouge");
  world::SetShown(originaltruck, true, kOwner, "originaltruck");
  world::SetShown(faketruck, false, kOwner, "faketruck");
  world::SetShown(faketrailor, false, kOwner, "faketrailor");
  world::SetShown(camerabutton, true, kOwner, "camerabutton");
  // The point retires itself here, yet the last step still runs.
  gameObject().SetActive(false);
  world::SetShown(mapcamera, true, kOwner, "mapcamera");
}
