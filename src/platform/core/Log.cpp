#include "platform/core/Log.h"

#include <set>

namespace bl {

void LogError(const std::string& message) {
  std::fprintf(stderr, "busline: %s\n", message.c_str());
}

void LogInfo(const std::string& message) {
  std::fprintf(stderr, "busline: %s\n", message.c_str());
}

void LogErrorOnce(const std::string& message) {
  static std::set<std::string> seen;
  if (seen.insert(message).second) LogError(message);
}

}  // namespace bl
