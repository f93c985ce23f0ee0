/*
 * Keeps one checkpoint count mirrored in the static counters of ten finish classes. Awake zeroes
 * them all, and each pass of an object tagged "Bus 1" plays the sound, shows the controller's
 * image, hides the checkpoint and raises the count.
 */
#include "world/ChkpointScriptPointer.h"

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/complete1.h"
#include "gameplay/complete10.h"
#include "gameplay/complete2.h"
#include "gameplay/complete3.h"
#include "gameplay/complete4.h"
#include "gameplay/complete5.h"
#include "gameplay/complete6.h"
#include "gameplay/complete7.h"
#include "gameplay/complete8.h"
#include "gameplay/complete9.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/WorldSceneData.h"

namespace {

// The finish classes all keep the same count, whatever level is played.
void SetCounts(int value) {
  // A further finish class with its own counter has to be added here, or its count will not
  // follow.
  complete1::chkpoint = value;
  complete2::chkpoint = value;
  complete3::chkpoint = value;
  complete4::chkpoint = value;
  complete5::chkpoint = value;
  complete6::chkpoint = value;
  complete7::chkpoint = value;
  complete8::chkpoint = value;
  complete9::chkpoint = value;
  complete10::chkpoint = value;
}

}  // namespace

void ChkpointScriptPointer::Awake() {
  SetCounts(0);
}

void ChkpointScriptPointer::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Bus 1")) return;
  gameplay::PlaySoundOf("CollectionSound");
  if (GameplayScript* controller = gameplay::Controller())
    world::SetShown(controller->blackImage, true, "GameplayScript", "blackImage");
  world::SetShown(chkPoint, false, "ChkpointScriptPointer", "chkPoint");
  // complete1 serves as the source for all ten: when it holds 2, every counter becomes 3.
  SetCounts(complete1::chkpoint + 1);
}
