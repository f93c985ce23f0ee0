#pragma once
#include <string>
#include <vector>

namespace bl::app {

// One line of an automation script, split into words (double quotes keep spaces).
struct ScriptCommand {
  int line = 0;
  std::string source;  // the line as written
  std::string verb;
  std::vector<std::string> args;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." for the first malformed line; empty when good
};

// Checks every line before anything runs: unknown commands, wrong argument counts and
// values that cannot be read are reported with their line.
ParsedScript ParseScript(const std::string& text);
// Splits a line into words; false with a reason on an unterminated quote.
bool SplitWords(const std::string& line, std::vector<std::string>& out, std::string& why);

}  // namespace bl::app
