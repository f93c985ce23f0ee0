#pragma once
#include <nlohmann/json.hpp>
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

// What every kind of level file shares. Parses JSON, refusing a field given twice in one
// object; false with "<file>: ..." in error when the text is no good.
bool ParseLevelJson(const std::string& text, const std::string& fileName, nlohmann::json& out,
                    std::string& error);
// The whole of a file; false with "<file>: cannot open <path>" when it cannot be read.
bool ReadTextFile(const std::string& path, std::string& text, std::string& error);
// "career-01.json" of ".../levels/career-01.json".
std::string BaseName(const std::string& path);

}  // namespace levelfile
