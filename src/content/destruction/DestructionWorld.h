#pragma once
#include <string>

#include "content/destruction/DestructionLevels.h"

class GameplayScript;
class HurdleAnim;
namespace bl {
class GameObject;
}

namespace destruction {

// What one level object holds that the rest of the scene wires up.
struct BuiltLevel {
  bl::GameObject* level = nullptr;    // "DLevel" + n, inactive
  bl::GameObject* targets = nullptr;  // first child: the target cars in release order
  HurdleAnim* hurdle = nullptr;
  bl::GameObject* failVolume = nullptr;
};

// Level n under `levels`: the target cars (first child), the public cars and their release,
// the road with its hurdle and lights, the fail volume, the breakables, the ground and the
// place's scenery, and the level's own pieces of play (catch blast, continue).
// The posts and gantry over the hurdle, the same in every level, with the amber lamps that
// are the controller's killCollider: the first strike on the hurdle knocks them out.
bl::GameObject* BuildGantry(bl::GameObject* parent);

BuiltLevel BuildLevel(int n, const LevelPlan& plan, bl::GameObject* levels,
                      GameplayScript& controller);

}  // namespace destruction
