/*
 * Writes prefixed lines to stderr and remembers the texts given to LogErrorOnce, so that repeats
 * are dropped until the next reset.
 */
#include "platform/core/Log.h"

#include <set>

#include "platform/base/RunState.h"

namespace bl {

namespace {

std::set<std::string>& Seen() {
  // Never freed, so the set still exists for code that logs during static destruction.
  static auto* seen = new std::set<std::string>();
  return *seen;
}

// A fresh run reports its faults afresh.
const RunState::Registrar kFreshRun([] { Seen().clear(); });

}  // namespace

void LogError(const std::string& message) {
  std::fprintf(stderr, "busline: %s\n", message.c_str());
}

void LogInfo(const std::string& message) {
  std::fprintf(stderr, "busline: %s\n", message.c_str());
}

void LogErrorOnce(const std::string& message) {
  if (Seen().insert(message).second) LogError(message);
}

}  // namespace bl
