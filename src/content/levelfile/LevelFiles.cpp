/*
 * Locates level files in one folder and keeps the last good reading of each in state shared by the
 * whole process. Load goes to the disk on each call and replaces the kept reading, while Last only
 * looks it up, so it returns nullptr until a Load has succeeded.
 */
#include "content/levelfile/LevelFiles.h"

#include <cstdio>
#include <map>

#include "content/levelfile/LevelFileReader.h"
#include "platform/audio/AssetPaths.h"
#include "platform/core/AssetFile.h"

namespace levelfile {

namespace {

struct State {
  std::string directory;
  std::map<std::string, std::shared_ptr<const levelfile::LevelData>> readings;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

// Readings are keyed by file name without the folder, so those already kept stay available through
// Last until Forget or another Load.
void LevelFiles::SetDirectory(std::string dir) {
  S().directory = std::move(dir);
}

std::string LevelFiles::Directory() {
  if (!S().directory.empty()) return S().directory;
  return bl::AssetPaths::File("levels");
}

std::string LevelFiles::CareerFile(int level) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "career-%02d.json", level);
  return buf;
}

bool LevelFiles::Exists(const std::string& file) {
  return bl::AssetFile::Exists(Directory() + "/" + file);
}

std::shared_ptr<const levelfile::LevelData> LevelFiles::Load(const std::string& file,
                                                             std::string* why) {
  levelfile::ReadResult r = levelfile::ReadLevelFile(Directory() + "/" + file);
  if (!r) {
    // Dropping the entry stops Last from returning outdated data; holders of the earlier
    // shared_ptr keep theirs.
    S().readings.erase(file);
    if (why) *why = r.error;
    return nullptr;
  }
  auto data = std::make_shared<const levelfile::LevelData>(std::move(*r.level));
  S().readings[file] = data;
  return data;
}

std::shared_ptr<const levelfile::LevelData> LevelFiles::Last(const std::string& file) {
  auto it = S().readings.find(file);
  return it == S().readings.end() ? nullptr : it->second;
}

void LevelFiles::Forget() {
  S().readings.clear();
}

}  // namespace levelfile
