#pragma once
#include "content/levelfile/LevelFile.h"
#include "content/levelfile/LevelFileJson.h"

// The parts of a level file after its streets, each read into the level (LevelFileItems.cpp),
// and the checks across them (LevelFileChecks.cpp). Failures throw LevelFileError.
namespace levelfile {

void ReadBuildingRows(const JsonNode& rows, LevelData& data);
void ReadProps(const JsonNode& props, LevelData& data);
void ReadPropRows(const JsonNode& rows, LevelData& data);
void ReadCheckpoints(const JsonNode& list, LevelData& data);
void ReadStops(const JsonNode& list, LevelData& data);
Volume ReadFinish(const JsonNode& node, const LevelData& data);
void ReadVolumes(const JsonNode& list, bool crash, LevelData& data);
void ReadTraffic(const JsonNode& list, LevelData& data);
void ReadScripted(const JsonNode& list, LevelData& data);
void ReadTrafficLights(const JsonNode& list, LevelData& data);

// Whether a ground point lies within `margin` of a street's kerbs or of a bus stop's bay and
// its pavement; `which` names it.
bool OnRoad(glm::vec2 point, const LevelData& data, std::string* which, float margin);
// Props keep this far off the road.
inline constexpr float kPropClearance = 0.3f;

// Streets that must meet do, closed ones close, the finish can be reached, stops work with
// every bus, and nothing is built on a road.
void CheckLevel(const JsonNode& root, const LevelData& data);

}  // namespace levelfile
