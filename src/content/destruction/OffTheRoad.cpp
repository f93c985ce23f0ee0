/*
 * Switches its own object off once its shell is inactive; a null shell leaves it alone.
 */
#include "content/destruction/OffTheRoad.h"

#include "platform/core/GameObject.h"

namespace destruction {

void OffTheRoad::FixedUpdate() {
  if (shell && !shell->activeSelf()) gameObject().SetActive(false);
}

}  // namespace destruction
