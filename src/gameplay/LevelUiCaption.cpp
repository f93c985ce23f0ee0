/*
 * Copies the picture's enabled state to its caption, writing only when they differ.
 */
#include "gameplay/LevelUiCaption.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void LevelUiCaption::LateUpdate() {
  if (image && caption && caption->enabled() != image->enabled())
    caption->setEnabled(image->enabled());
}
