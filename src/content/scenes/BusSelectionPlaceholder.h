#pragma once

namespace scenes {

// A plain "BusSelection" until the showroom exists: drive on with bus 1, or go back.
void RegisterBusSelectionPlaceholder();

}  // namespace scenes
