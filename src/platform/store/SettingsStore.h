#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/KeyTable.h"

namespace bl {

// The game's persistent key-value settings: int and float values by exact text key.
// Reads and writes go to memory at once; CommitFrame() writes the keys changed in this frame
// to <dataDir>/settings.db in one transaction (all but the key table's in-memory keys, which
// are never written). Main thread only.
//
// Until Open() or OpenInMemory() is called the store is empty and in memory only.
class SettingsStore {
 public:
  // Opens or creates <dataDir>/settings.db (and the folder). A file that is not a database or
  // fails the integrity check is moved aside (settings.db.corrupt-<time>), said so on stderr,
  // and the store starts from defaults. A fault of the place (permissions, a full disk, I/O
  // errors, a folder where the log goes) never moves the file: its values are read if they
  // can be, changes stay in memory, it is said once, and opening and saving are tried again
  // every few seconds and at Close(). False when no file is in use now.
  static bool Open(const std::string& dataDir);
  // An empty store that never touches a file.
  static void OpenInMemory();
  static bool IsPersistent();

  // A key written as one type and read as the other gives the default.
  static int GetInt(std::string_view key, int def);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float def);
  static void SetFloat(std::string_view key, float value);
  static bool HasKey(std::string_view key);

  // The game's keys with their types and defaults, handed in at start-up. Kept across Open(),
  // Close() and ResetForTests() until the next call.
  static void SetKeyTable(KeyTable table);
  // The type and default the game's table gives the key; nothing for a key not in it.
  static std::optional<KeyDefault> DefaultFor(std::string_view key);

  // End of every frame: writes this frame's changes. Once it returns they survive the
  // process being killed. A failed write is reported and retried at the next call.
  static void CommitFrame();
  // Scene load and quit: asks for the write-ahead log to be folded into the database file.
  // Returns at once; the work runs on a background thread.
  static void Checkpoint();
  // Commits, checkpoints and closes the file; values stay readable in memory.
  static void Close();

  // Number of keys written but not yet saved (a commit failed, or the frame has not ended).
  static int PendingCount();

  // Forgets everything, closes the file without saving: a fresh, empty, in-memory store.
  static void ResetForTests();
  // Runs a checkpoint and waits for it to finish.
  static void WaitForCheckpointForTests();
};

}  // namespace bl
