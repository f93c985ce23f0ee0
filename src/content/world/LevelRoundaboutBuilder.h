#pragma once

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
}

namespace world_build {

// Every roundabout of a level, once however many streets share it: the asphalt ring with its
// edge lines and a give-way line across each way in, the outer kerb and pavement between the
// arms, and the raised island (kerb, grass, trees) that wheels ride up onto. The arms' corners
// are built with the streets (LevelRoadBuilder).
void BuildRoundabouts(const levelfile::LevelData& data, bl::GameObject* streets);
// Give-way for the traffic at every roundabout (RoundaboutGiveWay): cars coming in wait for
// what is circling towards them.
void BuildRoundaboutGiveWay(const levelfile::LevelData& data, bl::GameObject* parent);

}  // namespace world_build
