#pragma once
#include <optional>
#include <string>

#include "content/levelfile/LevelFile.h"

namespace levelfile {

// A level, or what is wrong with its file: "<file>: <field>: <problem>", for instance
// `career-01.json: streets[0].pieces[3].kind: unknown piece "bridge"`.
struct ReadResult {
  std::optional<LevelData> level;
  std::string error;
  explicit operator bool() const { return level.has_value(); }
};

// Parses and checks the text of a level file; fileName is only used in messages.
ReadResult ReadLevelText(const std::string& text, const std::string& fileName);
// Reads a file from disk; messages name it by its file name.
ReadResult ReadLevelFile(const std::string& path);

}  // namespace levelfile
