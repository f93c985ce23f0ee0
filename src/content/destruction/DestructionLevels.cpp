/*
 * Loads the level files into one table, checking each against the target count held here.
 */
#include "content/destruction/DestructionLevels.h"

#include <algorithm>

#include "content/levelfile/LevelFiles.h"

namespace destruction {

namespace {

// Targets per level, as the controller's table has them.
constexpr std::array<int, kLevelCount> kTargets = {1, 1, 1, 2, 2, 3, 3, 4, 4, 4};

}  // namespace

// Out-of-range levels take the nearest end: 0 counts as level 1, 12 as level 10 with 4 targets.
int TargetsOf(int n) {
  return kTargets[static_cast<size_t>(std::clamp(n, 1, kLevelCount) - 1)];
}

std::shared_ptr<const LevelTable> LoadLevels(std::string* why) {
  auto table = std::make_shared<LevelTable>();
  const std::string dir = levelfile::LevelFiles::Directory();
  for (int n = 1; n <= kLevelCount; ++n) {
    levelfile::DestructionReadResult r =
        levelfile::ReadDestructionFile(dir + "/" + levelfile::DestructionFileName(n), TargetsOf(n));
    // The first bad file ends the load, so callers get a full table or none.
    if (!r) {
      if (why) *why = r.error;
      return nullptr;
    }
    (*table)[static_cast<size_t>(n - 1)] = std::move(*r.level);
  }
  return table;
}

}  // namespace destruction
