#pragma once
#include "content/hud/DrivingHudBus.h"

namespace bl {
class GameObject;
}

namespace bus {

// One of the showroom's buses built for a level: the Bullet bus in its model's size and
// colours, with doors that open and close, fitted with the driving controls' equipment.
struct BusModelObjects {
  int number = 1;
  hud::PlayerBus equipped;           // the root is "Truck" + number, tagged "Bus 1"
  bl::GameObject* doors = nullptr;   // "busanim:" + (number - 1), bools "open" and "close"
  bl::GameObject* engine = nullptr;  // the engine sound's object
};

// Builds bus model `number` (1..4) under `vehicles`, standing on its wheels at the origin
// facing +z.
BusModelObjects BuildBusModel(int number, bl::GameObject* vehicles);

}  // namespace bus
