/*
 * Refreshes the label each frame; a bus number outside the list, such as 0, blanks it.
 */
#include "frontend/BusNameLabel.h"

#include "frontend/BusSelectionScriptNew.h"
#include "platform/ui/Text.h"

void BusNameLabel::Update() {
  if (!showroom || !label) return;
  const int bus = showroom->shownBus();
  const bool known = bus >= 1 && bus <= static_cast<int>(names.size());
  label->text = known ? names[static_cast<size_t>(bus - 1)] : std::string();
}
