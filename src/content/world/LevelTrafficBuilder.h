#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
struct TrafficRoute;
}  // namespace levelfile

namespace world_build {

// The lane a traffic route drives, as world points along the middle of its lane.
std::vector<glm::vec3> TrafficLane(const levelfile::LevelData& data,
                                   const levelfile::TrafficRoute& route);

// The town's traffic: small cars, each driven round its route by an AI driver.
void BuildTraffic(const levelfile::LevelData& data, bl::GameObject* parent);
// Give-way (JunctionGiveWay) at every junction of a level with traffic that has no lights.
void BuildGiveWay(const levelfile::LevelData& data, bl::GameObject* parent);

}  // namespace world_build
