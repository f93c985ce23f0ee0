#pragma once
#include <optional>
#include <string>

namespace bl {

// Renames a settings file that cannot be used to "<path>.corrupt-<local time>", together with
// its -wal, -shm and -journal files, so that nothing of it is lost and a fresh file can take
// its place. Returns the new name, or nothing with `error` set when a rename failed (then the
// old files must not be replaced: a stale log would be replayed into the new file).
std::optional<std::string> MoveAside(const std::string& path, std::string& error);

}  // namespace bl
