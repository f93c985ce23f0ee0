#pragma once
#include "content/destruction/DestructionLevels.h"

namespace bl {
class GameObject;
}

namespace destruction {

struct RoadLayout;

// The ground (tagged "ground", coloured for the place), the road with its markings and
// kerbs, and what makes the place itself: houses, fields, a river under a bridge deck, a
// tunnel the cars come out of, quays, works, dunes, snow, old walls, gantries. Only the
// ground and the lay-by's barriers are solid.
void BuildScenery(const LevelPlan& plan, const RoadLayout& road, bl::GameObject* level);

}  // namespace destruction
