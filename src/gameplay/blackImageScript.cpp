/*
 * Fade image's callback: it deactivates the whole object, not just the picture.
 */
#include "gameplay/blackImageScript.h"

#include "platform/core/GameObject.h"

void blackImageScript::disableImage() {
  gameObject().SetActive(false);
}
