#pragma once

namespace bl {
class GameObject;
}

namespace bus {

struct BusModelData;

// The seen body of a bus model under `bus`, in the bus's own frame: body, windows, roof,
// stripe, screens, bumpers and lamps. No wheels, doors or physics.
void AddBusBody(bl::GameObject* bus, const BusModelData& model);

// A bus model to look at, not to drive: its body and wheels standing on the ground at the
// parent's origin, facing +z. The wheels are "Wheel:0".. in the model's wheel order.
bl::GameObject* BuildShowroomBus(int number, bl::GameObject* parent);

}  // namespace bus
