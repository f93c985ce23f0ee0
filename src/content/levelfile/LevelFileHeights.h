#pragma once
#include "content/levelfile/LevelFile.h"
#include "content/levelfile/LevelFileJson.h"

// The checks on how streets climb (LevelFileHeights.cpp). Failures throw LevelFileError.
namespace levelfile {

// Steepest grade between a piece's eases: every bus climbs it from a standstill with room to
// spare and holds about 40 km/h up it.
inline constexpr float kMostGrade = 0.10f;
// Tightest crest or dip a join may ease over, metres of radius: a bus running over it at
// cruising speed keeps its wheels loaded and its overhangs clear.
inline constexpr float kLeastVerticalRadius = 100.0f;
// Highest a road may stand above the ground, metres.
inline constexpr float kHighestRoad = 40.0f;
// How far a grade may be from level and still take a bus stop.
inline constexpr float kLevelGrade = 0.005f;

// One street as laid out: its grades can be climbed, its joins eased, it stays above the
// ground, a closed one comes back to its height, and an open end in the air meets a junction.
void CheckStreetHeights(const JsonNode& street, const Street& s);
// Streets that meet at a junction meet at one height.
void CheckJunctionHeights(const JsonNode& root, const LevelData& data);

}  // namespace levelfile
