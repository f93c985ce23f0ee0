#pragma once
#include <optional>
#include <string>

namespace bl {

// The folder that holds the player's settings and analytics.
class UserDataDir {
 public:
  // `--data-dir` when given, else the system's per-user data folder for the game (made if
  // missing). When the system has none, a folder "busline-data" in the working directory,
  // said so on stderr.
  static std::string Resolve(std::optional<std::string> overrideDir);
};

}  // namespace bl
