#include "platform/app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/app/ScriptVerbs.h"

namespace bl::app {
namespace {

std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t end = std::min(text.find(at, i), text.size());
    if (end > i) out.push_back(text.substr(i, end - i));
    i = end + 1;
  }
  return out;
}

bool NamesTheForm(std::string_view w) {
  return w.find('|') == std::string_view::npos && w.front() >= 'a' && w.front() <= 'z';
}

// A form split into the words that name it ("expect", "store") and those for its arguments.
struct Form {
  const ScriptVerb* row;
  std::vector<std::string_view> name, slots;
};

Form SplitForm(const ScriptVerb& row) {
  Form f{&row, {}, {}};
  for (std::string_view w : Split(row.form, ' '))
    (f.slots.empty() && NamesTheForm(w) ? f.name : f.slots).push_back(w);
  return f;
}

// Whether one word is what a slot of a form takes; a number read for it goes to value.
bool Takes(std::string_view slot, const std::string& word, double& value) {
  if (slot.find('|') != std::string_view::npos) {
    const auto choices = Split(slot, '|');
    return std::find(choices.begin(), choices.end(), word) != choices.end();
  }
  if (NamesTheForm(slot)) return slot == word;
  if (slot == "N") return ReadScriptNumber(word, true, value) && value >= 0;
  if (slot == "S") return ReadScriptNumber(word, false, value) && value >= 0;
  if (slot == "POINTER" || slot == "WHOLE") return ReadScriptNumber(word, true, value);
  if (slot == "X" || slot == "Y" || slot == "VALUE" || slot == "TOLERANCE")
    return ReadScriptNumber(word, false, value);
  return true;
}

// Whether the arguments after the form's name fit its slots; fills their numbers.
bool Fits(const Form& f, const std::vector<std::string>& args, std::vector<double>& numbers) {
  const size_t skip = f.name.size() - 1;  // the name's words after the verb
  size_t required = 0;
  for (std::string_view slot : f.slots)
    if (slot.front() != '[') ++required;
  if (args.size() < skip + required || args.size() > skip + f.slots.size()) return false;
  numbers.assign(args.size(), 0.0);
  for (size_t i = skip; i < args.size(); ++i) {
    std::string_view slot = f.slots[i - skip];
    if (slot.front() == '[') slot = slot.substr(1, slot.size() - 2);
    if (!Takes(slot, args[i], numbers[i])) return false;
  }
  return true;
}

std::string Joined(const std::vector<std::string_view>& words, std::string_view between) {
  std::string out;
  for (std::string_view w : words) {
    if (!out.empty()) out += between;
    out += w;
  }
  return out;
}

// The row a line fits, its numbers read into c; "" when it fits, else what is wrong.
std::string Match(ScriptCommand& c, const ScriptContext& context) {
  std::vector<Form> ofVerb;
  for (const ScriptVerb& row : ScriptVerbs()) {
    Form f = SplitForm(row);
    if (f.name.front() == c.verb) ofVerb.push_back(std::move(f));
  }
  if (ofVerb.empty()) return "unknown command \"" + c.verb + "\"";
  std::vector<const Form*> named;
  std::vector<std::string_view> forms, secondWords;
  for (const Form& f : ofVerb) {
    bool same = f.name.size() <= c.args.size() + 1;
    for (size_t i = 1; same && i < f.name.size(); ++i) same = f.name[i] == c.args[i - 1];
    if (same) {
      named.push_back(&f);
      forms.push_back(f.row->form);
    }
    if (f.name.size() > 1 &&
        std::find(secondWords.begin(), secondWords.end(), f.name[1]) == secondWords.end())
      secondWords.push_back(f.name[1]);
  }
  if (named.empty()) {
    if (c.args.empty()) return "expected: " + c.verb + " " + Joined(secondWords, "|") + " ...";
    return "unknown " + std::string(SecondWordNoun(c.verb)) + " \"" + c.args[0] + "\" (" +
           Joined(secondWords, ", ") + ")";
  }
  for (const Form* f : named) {
    if (Fits(*f, c.args, c.numbers)) {
      c.form = f->row;
      return f->row->check ? f->row->check(c, context) : "";
    }
  }
  c.numbers.clear();
  return "expected: " + Joined(forms, ", or ");
}

}  // namespace

bool ReadScriptNumber(std::string_view word, bool whole, double& out) {
  // from_chars takes no plus sign; a second sign after it is still refused below.
  if (word.size() > 1 && word.front() == '+' && word[1] != '-') word.remove_prefix(1);
  const char* end = word.data() + word.size();
  if (whole) {
    int v = 0;
    const auto r = std::from_chars(word.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end) return false;
    out = v;
    return true;
  }
  double v = 0.0;
  const auto r = std::from_chars(word.data(), end, v);
  // Every such value ends up in a float (an axis, the store, the tilt, a UI point).
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  if (r.ec != std::errc() || r.ptr != end || !(std::abs(v) <= kFloatMax)) return false;
  out = v;
  return true;
}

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

ParsedScript ParseScript(const std::string& text, float dt) {
  ParsedScript r;
  const ScriptContext context{dt};
  // Editors on some systems start a UTF-8 file with a byte-order mark.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  std::istringstream in(text.starts_with(kBom) ? text.substr(kBom.size()) : text);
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
    const std::string problem = Match(c, context);
    if (!problem.empty()) {
      r.error = "line " + std::to_string(number) + ": " + problem + ": " + line;
      return r;
    }
    r.commands.push_back(std::move(c));
  }
  return r;
}

}  // namespace bl::app
