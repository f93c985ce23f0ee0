/*
 * Keeps a named, ordered list of build steps for level scenes. Other code adds, replaces or
 * removes steps, and RunLevelSceneParts runs them on one shared context.
 */
#include "content/scenes/LevelSceneParts.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace scenes {

namespace {
// A function-local static exists from its first use, whatever the order of static initialisation.
std::vector<std::pair<std::string, LevelScenePart>>& Parts() {
  static std::vector<std::pair<std::string, LevelScenePart>> parts;
  return parts;
}
}  // namespace

void AddLevelScenePart(const std::string& name, LevelScenePart part) {
  auto& parts = Parts();
  for (auto& [n, p] : parts)
    if (n == name) {
      // Replacing in place keeps the old position in the run order; removing and adding again
      // moves the piece to the end.
      p = std::move(part);
      return;
    }
  parts.emplace_back(name, std::move(part));
}

void RemoveLevelScenePart(const std::string& name) {
  auto& parts = Parts();
  parts.erase(std::remove_if(parts.begin(), parts.end(), [&](auto& e) { return e.first == name; }),
              parts.end());
}

bool RunLevelSceneParts(LevelSceneContext& context) {
  // A copy, so a piece may add another without disturbing this pass.
  const auto parts = Parts();
  // Empty functions are skipped. After a failure the later pieces don't run, and what earlier ones
  // built is not undone here.
  for (auto& [name, part] : parts)
    if (part && !part(context)) return false;
  return true;
}

}  // namespace scenes
