/*
 * On a "checkpoint" body's entry, hides the guide path and copies the marker's position into
 * statics shared by all instances, so the latest checkpoint overwrites the one before.
 */
#include "world/CheckPointScript.h"

#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "world/WorldSceneData.h"

BL_STATIC_FIELD(float, CheckPointScript::x, 0.0f)
BL_STATIC_FIELD(float, CheckPointScript::y, 0.0f)
BL_STATIC_FIELD(float, CheckPointScript::z, 0.0f)

void CheckPointScript::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("checkpoint")) return;
  // Hidden before the marker is checked, so a missing marker only leaves the kept position as it
  // was.
  world::SetShown(checkpointpath, false, "CheckPointScript", "checkpointpath");
  if (!checkpointpos) {
    bl::LogErrorOnce("CheckPointScript: 'checkpointpos' is not set in the scene");
    return;
  }
  const glm::vec3 p = checkpointpos->position();
  x = p.x;
  y = p.y;
  z = p.z;
}
