#pragma once
#include <string>

namespace bl {

// Reads a shipped asset whole. On desktop the path is a file under the asset folder; on a
// phone it names a file inside the package, where no plain file exists: every asset goes
// through here (SDL's RWops) rather than through fopen or a stream.
class AssetFile {
 public:
  // false, and a reason in *why when given, if the asset cannot be opened or read.
  static bool Read(const std::string& path, std::string& out, std::string* why = nullptr);
  static bool Exists(const std::string& path);
};

}  // namespace bl
