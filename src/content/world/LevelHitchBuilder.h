#pragma once

namespace bl {
class GameObject;
}
namespace levelfile {
struct Scripted;
}

namespace world_build {

// A truck yard beside the road: a mock-up truck waits `approach` metres behind a hitching
// point with a mock-up trailer parked on it. Pushed in (the bus can shove it), it is held and
// a dialog asks to hitch; OK swaps in the real truck and trailer, a chase view of them, a map
// view in the corner and a button back to the bus's own view.
void BuildHitch(const levelfile::Scripted& sp, bl::GameObject* parent);

}  // namespace world_build
