/*
 * Enables the train's animator and sound when a collider tagged Player enters; a missing one is
 * reported as a scene fault without holding back the other.
 */
#include "world/MoveTrain.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Animator.h"
#include "world/WorldSceneData.h"

void MoveTrain::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (train)
    train->setEnabled(true);
  else
    world::ReportSceneFault("MoveTrain", "no train animation");
  if (trainSound)
    trainSound->setEnabled(true);
  else
    world::ReportSceneFault("MoveTrain", "no trainSound");
}
