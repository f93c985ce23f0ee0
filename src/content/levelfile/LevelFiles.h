#pragma once
#include <memory>
#include <string>

#include "content/levelfile/LevelFile.h"

namespace levelfile {

// Where the level files are and the last reading of each. A scene reads its file afresh when
// it is built, so an edited file shows at the next load; the builder and the autopilot then
// share that one reading.
class LevelFiles {
 public:
  // The folder of level files; by default <asset dir>/levels.
  static void SetDirectory(std::string dir);
  static std::string Directory();
  // "career-01.json" for Career level 1.
  static std::string CareerFile(int level);
  // Whether the folder holds a file of that name.
  static bool Exists(const std::string& file);

  // Reads and checks a file; nullptr and the reason (naming the file and the field at
  // fault) when it cannot be used. The last good reading of that file is dropped then.
  static std::shared_ptr<const levelfile::LevelData> Load(const std::string& file,
                                                          std::string* why);
  // The last good reading of a file, or nullptr.
  static std::shared_ptr<const levelfile::LevelData> Last(const std::string& file);
  static void Forget();
};

}  // namespace levelfile
