#include "gameplay/FinishVolume.h"

#include "camera/CameraDefault.h"
#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/RouteProgress.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

void FinishVolume::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Bus 1")) return;
  if (!CheckpointTestPasses()) return;
  // Driving past the stops to the finish is not the job: the level ends at its last stop.
  if (!RouteProgress::StopsDone()) return;
  if (GameplayScript* c = gameplay::Controller()) c->GameCompleteforAdsCalling();
  bl::GameObject* camera = bl::GameObject::Find("Main Camera");
  CameraDefault* rig = camera ? camera->GetComponent<CameraDefault>() : nullptr;
  if (rig)
    rig->setEnabled(false);
  else
    bl::LogErrorOnce("the level has no camera rig on \"Main Camera\" for its finish to stop");
}
