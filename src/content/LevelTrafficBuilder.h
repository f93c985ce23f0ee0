#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace bl {
class GameObject;
}
namespace level {
struct LevelData;
struct TrafficRoute;
}  // namespace level

// The lane a traffic route drives, as world points along the middle of its lane.
std::vector<glm::vec3> TrafficLane(const level::LevelData& data, const level::TrafficRoute& route);

// The town's traffic: small cars, each driven round its route by an AI driver.
void BuildTraffic(const level::LevelData& data, bl::GameObject* parent);
