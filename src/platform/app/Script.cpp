#include "platform/app/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace bl::app {
namespace {

bool IsNumber(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(v);
}

bool IsWhole(const std::string& s) {
  if (!IsNumber(s)) return false;
  return s.find_first_of(".eE") == std::string::npos;
}

// Checks the arguments of one command; returns "" when they are fine.
std::string Check(const ScriptCommand& c) {
  const auto& a = c.args;
  const size_t n = a.size();
  auto count = [&](size_t lo, size_t hi, const char* form) -> std::string {
    if (n < lo || n > hi) return std::string("expected: ") + form;
    return "";
  };
  auto type = [](const std::string& t) { return t == "int" || t == "float"; };
  const std::string& v = c.verb;
  if (v == "scene") return count(1, 1, "scene NAME");
  if (v == "frames") {
    if (n != 1 || !IsWhole(a[0]) || std::atol(a[0].c_str()) < 0) return "expected: frames N";
    return "";
  }
  if (v == "seconds") {
    if (n != 1 || !IsNumber(a[0]) || std::atof(a[0].c_str()) < 0) return "expected: seconds S";
    return "";
  }
  if (v == "tap") return count(1, 1, "tap PATH");
  if (v == "press" || v == "release") {
    if (n < 1 || n > 2 || (n == 2 && !IsWhole(a[1]))) return "expected: " + v + " PATH [POINTER]";
    return "";
  }
  if (v == "drag") {
    if (n != 3 || !IsWhole(a[0]) || !IsNumber(a[1]) || !IsNumber(a[2]))
      return "expected: drag POINTER X Y";
    return "";
  }
  if (v == "key") {
    if (n != 2 || (a[1] != "down" && a[1] != "up" && a[1] != "tap"))
      return "expected: key NAME down|up|tap";
    return "";
  }
  if (v == "axis") {
    if (n != 2 || !IsNumber(a[1])) return "expected: axis NAME VALUE";
    return "";
  }
  if (v == "tilt") {
    if (n != 1 || !IsNumber(a[0])) return "expected: tilt X";
    return "";
  }
  if (v == "store") {
    if (n >= 1 && a[0] == "set") {
      if (n != 4 || !type(a[2]) || !IsNumber(a[3]) || (a[2] == "int" && !IsWhole(a[3])))
        return "expected: store set KEY int|float VALUE";
      return "";
    }
    if (n >= 1 && a[0] == "get") {
      if (n != 3 || !type(a[2])) return "expected: store get KEY int|float";
      return "";
    }
    return "expected: store set KEY int|float VALUE, or store get KEY int|float";
  }
  if (v == "expect") {
    if (n < 1) return "expected: expect scene|active|text|store|timescale ...";
    const std::string& what = a[0];
    if (what == "scene") return n == 2 ? "" : "expected: expect scene NAME";
    if (what == "active")
      return n == 3 && (a[2] == "true" || a[2] == "false")
                 ? ""
                 : "expected: expect active PATH true|false";
    if (what == "text") return n == 3 ? "" : "expected: expect text PATH \"TEXT\"";
    if (what == "store") {
      if ((n == 4 || n == 5) && type(a[2]) && IsNumber(a[3]) && (n == 4 || IsNumber(a[4])))
        return "";
      return "expected: expect store KEY int|float VALUE [TOLERANCE]";
    }
    if (what == "timescale")
      return n == 2 && IsNumber(a[1]) ? "" : "expected: expect timescale VALUE";
    return "unknown expectation \"" + what + "\" (scene, active, text, store, timescale)";
  }
  if (v == "print") {
    if (n != 2 || (a[0] != "text" && a[0] != "pos" && a[0] != "active"))
      return "expected: print text|pos|active PATH";
    return "";
  }
  if (v == "autopilot") {
    if (n != 1 || (a[0] != "on" && a[0] != "off")) return "expected: autopilot on|off";
    return "";
  }
  if (v == "screenshot") return count(1, 1, "screenshot FILE");
  return "unknown command \"" + v + "\"";
}

}  // namespace

bool SplitWords(const std::string& line, std::vector<std::string>& out, std::string& why) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    if (line[i] == '#') break;  // comment to the end of the line
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char ch = line[i++];
        if (ch == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else if (ch == '"') {
          closed = true;
          break;
        } else {
          word += ch;
        }
      }
      if (!closed) {
        why = "unterminated quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        word += line[i++];
    }
    out.push_back(std::move(word));
  }
  return true;
}

ParsedScript ParseScript(const std::string& text) {
  ParsedScript r;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::vector<std::string> words;
    std::string why;
    if (!SplitWords(line, words, why)) {
      r.error = "line " + std::to_string(number) + ": " + why + ": " + line;
      return r;
    }
    if (words.empty()) continue;
    ScriptCommand c;
    c.line = number;
    c.source = line;
    c.verb = words[0];
    c.args.assign(words.begin() + 1, words.end());
    const std::string problem = Check(c);
    if (!problem.empty()) {
      r.error = "line " + std::to_string(number) + ": " + problem + ": " + line;
      return r;
    }
    r.commands.push_back(std::move(c));
  }
  return r;
}

}  // namespace bl::app
