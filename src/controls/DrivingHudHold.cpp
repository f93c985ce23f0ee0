/*
 * Polls the button on its own object each frame; an unset action or a missing button does nothing.
 */
#include "controls/DrivingHudHold.h"

#include "platform/time/Time.h"
#include "platform/ui/Button.h"

void DrivingHudHold::Update() {
  auto* button = GetComponent<bl::ui::Button>();
  if (whileHeld && button && button->pressed()) whileHeld(bl::Time::deltaTime());
}
