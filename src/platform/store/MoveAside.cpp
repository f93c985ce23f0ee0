/*
 * Renames a database file and its sidecars to a free name stamped with the local time. The main
 * file goes first, so a failure there leaves everything in place, while a later one leaves the set
 * partly moved.
 */
#include "platform/store/MoveAside.h"

#include <array>
#include <ctime>
#include <filesystem>

namespace bl {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kSidecars = {"-wal", "-shm", "-journal"};

bool Exists(const std::string& p) {
  std::error_code ec;
  // Looks at the link itself, so a dangling symlink still counts as present.
  return fs::exists(fs::symlink_status(p, ec));
}

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// A name not taken yet, by the file or by any of its sidecars.
std::string FreeName(const std::string& path) {
  const std::string base = path + ".corrupt-" + Stamp();
  for (int n = 0;; ++n) {
    // A second call within the same second gets "-1" after the stamp, then "-2".
    const std::string name = n == 0 ? base : base + "-" + std::to_string(n);
    bool taken = Exists(name);
    for (const char* s : kSidecars) taken = taken || Exists(name + s);
    if (!taken) return name;
  }
}

}  // namespace

std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
  const std::string aside = FreeName(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    error = "cannot rename " + path + ": " + ec.message();
    return std::nullopt;
  }
  for (const char* s : kSidecars) {
    if (!Exists(path + s)) continue;
    // The suffix follows the whole new name, because SQLite looks for sidecars there.
    fs::rename(path + s, aside + s, ec);
    if (ec) {
      error = "cannot rename " + path + s + ": " + ec.message();
      return std::nullopt;
    }
  }
  return aside;
}

}  // namespace bl
