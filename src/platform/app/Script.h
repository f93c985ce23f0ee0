#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bl::app {

struct ScriptVerb;

// What the line checker knows of the run it checks for.
struct ScriptContext {
  float dt = 1.0f / 60.0f;  // the frame length
};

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

// Checks every line before anything runs: unknown commands, wrong argument counts, values
// that cannot be read or are out of range, and unknown key and axis names are reported with
// their line. `dt` is the run's frame length, which bounds `seconds`.
ParsedScript ParseScript(const std::string& text, float dt = 1.0f / 60.0f);
// Splits a line into words; false with a reason on an unterminated quote.
bool SplitWords(const std::string& line, std::vector<std::string>& out, std::string& why);
// A decimal number as scripts write it ("12", "-3", "+4", "0.5", "1e-3"): when whole is asked
// for, an int without a fraction or exponent, else a finite number within a float's range.
// False for anything else.
bool ReadScriptNumber(std::string_view word, bool whole, double& out);

}  // namespace bl::app
