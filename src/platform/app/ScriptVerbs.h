#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/app/Script.h"

namespace bl::app {

class ScriptRunner;

// One form of a script command: how it is written (as docs/automation.md shows it) and what
// it does. The form's leading lower-case words name it; each later word stands for one
// argument: N a whole number >= 0, S a number >= 0, POINTER and WHOLE whole numbers, X Y
// VALUE TOLERANCE numbers, a|b one of those words, a lower-case word that very word, any
// other capitals (NAME, PATH, "TEXT") any word. [X] may be left out (only at the end).
struct ScriptVerb {
  const char* form;
  // False after the runner has reported the failure.
  bool (*run)(ScriptRunner& runner, const ScriptCommand& c);
  // What the form's words alone cannot say (a known key name, a value's range), checked with
  // the rest of the line before anything runs: "" when good, else what is wrong.
  std::string (*check)(const ScriptCommand& c, const ScriptContext& context) = nullptr;
};

// Every command, one row a form.
std::span<const ScriptVerb> ScriptVerbs();
// What the second word of a command with several forms names ("expectation" for expect), for
// the message when a line's second word is none of them.
std::string_view SecondWordNoun(std::string_view verb);

}  // namespace bl::app
