#pragma once
#include <array>
#include <memory>
#include <string>

#include "content/levelfile/DestructionFile.h"

// The ten roadblock levels of Destruction mode, read from their files
// (assets/levels/destruction-NN.json, see docs/levels.md).
namespace destruction {

using Place = levelfile::DestructionPlace;
using PublicCar = levelfile::DestructionPublicCar;
using LevelPlan = levelfile::DestructionLevel;

inline constexpr int kLevelCount = 10;
using LevelTable = std::array<LevelPlan, kLevelCount>;

// How many target cars level n (1..10) catches: the gameplay controller's count for it.
int TargetsOf(int n);

// Reads and checks the ten level files from the level folder; nullptr and the reason (the
// file and the field at fault) when one cannot be used.
std::shared_ptr<const LevelTable> LoadLevels(std::string* why);

}  // namespace destruction
