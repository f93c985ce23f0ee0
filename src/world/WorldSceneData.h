#pragma once
#include <string_view>
#include <vector>

namespace bl {
class GameObject;
}

// What the bus stops and checkpoints do to the objects the scene gave them. A reference the
// scene left empty is a fault of the scene data: reported once, and that one step is skipped
// so the rest of the level still runs.
namespace world {

// Reports a fault of the scene data once: "<owner>: <problem>".
void ReportSceneFault(std::string_view owner, std::string_view problem);

void SetShown(bl::GameObject* object, bool on, std::string_view owner, std::string_view field);
// Sets a bool of the animation state machine on each object, in list order.
void SetAnimatorBool(const std::vector<bl::GameObject*>& objects, std::string_view parameter,
                     bool value, std::string_view owner);
// Holds each bus still in place (or lets it go) through its rigid body.
void SetBusesKinematic(const std::vector<bl::GameObject*>& buses, bool on, std::string_view owner);
// The final stop that fits the bus model chosen in the showroom ("SelectedBus", 1..5).
bl::GameObject* FinalStopForSelectedBus(bl::GameObject* const (&finals)[5]);

}  // namespace world
