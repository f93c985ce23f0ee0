#pragma once

namespace bl {
class GameObject;
}

namespace world {

// Connects the object's hinge joint to the rigid body of the first object tagged "Enemy";
// false, after saying why, when there is no joint or no enemy with a body.
bool TieToEnemy(bl::GameObject& object);

}  // namespace world
