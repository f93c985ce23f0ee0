#pragma once
#include <glm/glm.hpp>

namespace bl {
class GameObject;
}

namespace balloon {

// Template names of what a hit makes, and of the launcher's projectile.
inline constexpr char kBalloonTemplate[] = "Balloon";
inline constexpr char kDummyTemplate[] = "BalloonDummy";
inline constexpr char kShellTemplate[] = "BalloonShell";

// Registers the balloon (a coloured balloon on a string, carrying `flying` and a hinge
// joint), the dummy (a sticky dart that only ties itself on) and the launcher's shell.
void RegisterBalloonTemplates();

// The enemy: a burglar in a striped jumper and a black mask, a bulging sack of loot on his
// back. Tagged "Enemy", one box collider over the whole figure, a rigid body of `mass` kg.
// `feet` is where he stands, `yaw` the way he faces.
bl::GameObject* BuildThief(bl::GameObject* parent, glm::vec3 feet, float yaw, float mass);

}  // namespace balloon
