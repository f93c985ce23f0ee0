#include "world/OpenBarrier.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Animator.h"
#include "world/WorldSceneData.h"

void OpenBarrier::openGates() {
  for (bl::Animator* gate : {phatak1, phatak2}) {
    if (gate)
      gate->setEnabled(true);
    else
      world::ReportSceneFault("OpenBarrier", "a gate has no animation");
  }
  // Each call schedules its own switch-off; a second one only switches off what is off.
  Invoke(&OpenBarrier::disableTrain, kSilenceAfter);
}

void OpenBarrier::disableTrain() {
  if (trainSound)
    trainSound->setEnabled(false);
  else
    world::ReportSceneFault("OpenBarrier", "no trainSound");
}
