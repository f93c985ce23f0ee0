/*
 * Polls the shell's own active flag and switches this object off with it.
 */
#include "world/OffTheRoad.h"

#include "platform/core/GameObject.h"

void OffTheRoad::FixedUpdate() {
  if (shell && !shell->activeSelf()) gameObject().SetActive(false);
}
