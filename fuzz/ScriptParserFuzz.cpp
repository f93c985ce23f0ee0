// The script checker on any text: it never throws, and every line it accepts fits a row of the
// verb table with its numbers read as the run will use them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "FuzzTarget.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptVerbs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  bl::app::ParsedScript s;
  try {
    s = bl::app::ParseScript(text);
  } catch (...) {
    std::fprintf(stderr, "the script checker let an exception out\n");
    std::abort();
  }
  if (!s.error.empty()) {
    if (s.error.rfind("line ", 0) != 0) {
      std::fprintf(stderr, "a message without its line: %s\n", s.error.c_str());
      std::abort();
    }
    return 0;
  }
  for (const bl::app::ScriptCommand& c : s.commands) {
    bool ok = c.form != nullptr && c.numbers.size() == c.args.size();
    for (double v : c.numbers)
      ok = ok && std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max();
    if (!ok) {
      std::fprintf(stderr, "an accepted line the run cannot use: %s\n", c.source.c_str());
      std::abort();
    }
  }
  return 0;
}
