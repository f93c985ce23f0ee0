#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bl::app {

struct ScriptVerb;

// One line of an automation script, split into words (double quotes keep spaces).
struct ScriptCommand {
  int line = 0;
  std::string source;  // the line as written
  std::string verb;
  std::vector<std::string> args;
  // Each argument's value where the command's form takes a number there (0 elsewhere), read
  // once when the line is checked.
  std::vector<double> numbers;
  const ScriptVerb* form = nullptr;  // the row of the verb table the line fits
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
// A decimal number as scripts write it ("12", "-3", "+4", "0.5", "1e-3"), finite and, when
// whole is asked for, an int without a fraction or exponent. False for anything else.
bool ReadScriptNumber(std::string_view word, bool whole, double& out);

}  // namespace bl::app
