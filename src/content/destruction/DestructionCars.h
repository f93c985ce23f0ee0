#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace bl {
class GameObject;
}

namespace destruction {

enum class CarKind { Target, Public };

// A car of the roadblock: its body, vehicle physics and AI driver on the root (tagged "Player"
// for a target, "Public" for traffic), its collider and everything seen two levels below
// ("Chassis/shell"), so that the fail volume finds the root from the collider. Targets are
// black getaway cars with a red roof light; public cars wear ordinary paint. Built inactive,
// on its route at `start`, facing +x.
bl::GameObject* BuildCar(CarKind kind, const std::string& name, bl::GameObject* parent,
                         glm::vec3 start, float endX, float speed, int paint);

}  // namespace destruction
