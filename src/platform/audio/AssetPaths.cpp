/*
 * Builds asset paths from one process-wide root, which SetRoot must set before paths are asked
 * for.
 */
#include "platform/audio/AssetPaths.h"

namespace bl {
namespace {
std::string& Root() {
  static std::string root;
  return root;
}
}  // namespace

// Trailing slashes go, so "data//" becomes "data", but a lone "/" stays.
void AssetPaths::SetRoot(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  Root() = std::move(dir);
}

const std::string& AssetPaths::root() {
  return Root();
}

std::string AssetPaths::File(std::string_view relative) {
  std::string path = Root();
  if (!path.empty()) path += '/';
  path += relative;
  return path;
}

std::string AssetPaths::Sound(std::string_view name) {
  std::string path = File("sounds/");
  path += name;
  path += ".wav";
  return path;
}

}  // namespace bl
