/*
 * Sets the animator's speed once at the start, or reports that there is none.
 */
#include "world/testanimator.h"

#include "platform/ui/Animator.h"
#include "world/WorldSceneData.h"

void testanimator::Start() {
  auto* anim = GetComponent<bl::Animator>();
  if (!anim) {
    world::ReportSceneFault("testanimator", "its object has no animation");
    return;
  }
  anim->speed = kSpeed;
}
