#pragma once
#include <string>
#include <string_view>

namespace bl {

// Where the generated assets live (the build's asset folder on desktop, the package's
// assets on a phone). Set once at start-up, before anything is loaded.
class AssetPaths {
 public:
  static void SetRoot(std::string dir);
  static const std::string& root();
  // <root>/<relative>; the relative path alone when the root is the package itself.
  static std::string File(std::string_view relative);
  // <root>/sounds/<name>.wav
  static std::string Sound(std::string_view name);
};

}  // namespace bl
