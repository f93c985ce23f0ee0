#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bl {

// The SQLite file behind SettingsStore: one table of (key, type, value) rows, WAL mode,
// no automatic checkpoints. Private to the store.
class SettingsDatabase {
 public:
  struct Row {
    std::string key;
    bool isFloat = false;
    int intValue = 0;
    float floatValue = 0.0f;
  };
  enum class Status {
    Ok,
    Unreadable,  // not a database, or damaged: move it aside and start afresh
    Locked,      // in use by another program: leave it alone
    Failed,      // a fault of the place (permissions, a full disk, I/O): leave it alone
  };
  struct OpenResult {
    std::unique_ptr<SettingsDatabase> db;
    Status status = Status::Failed;
    std::string why;
    std::vector<Row> rows;
    int badRows = 0;  // rows whose value does not fit their type; left in the file
  };

  // Opens or creates the file, checks it and reads every row.
  static OpenResult Open(const std::string& path);
  // Reads the rows of a file that cannot be opened for writing, changing nothing; false with
  // a reason when nothing could be read.
  static bool ReadOnly(const std::string& path, std::vector<Row>& rows, int& badRows,
                       std::string& why);
  ~SettingsDatabase();
  SettingsDatabase(const SettingsDatabase&) = delete;
  SettingsDatabase& operator=(const SettingsDatabase&) = delete;

  // One transaction: Begin, Put for each value, Commit; Rollback after any failure.
  // On failure `why` says what went wrong and nothing of the transaction is kept.
  bool Begin(std::string& why);
  bool PutInt(std::string_view key, int value, std::string& why);
  bool PutFloat(std::string_view key, float value, std::string& why);
  bool Commit(std::string& why);
  void Rollback();

  // Folds the write-ahead log into the database file, on this thread; `truncate` also
  // empties the log file (used when closing).
  bool Checkpoint(bool truncate, std::string& why);
  // Called after every commit with the number of pages the log holds.
  void OnLogGrowth(std::function<void(int pages)> fn);

  const std::string& path() const { return path_; }

 private:
  SettingsDatabase(sqlite3* db, std::string path);
  int Run(const char* sql, const std::function<void(sqlite3_stmt*)>& row, std::string& why);
  bool Prepare(std::string& why);
  bool Step(sqlite3_stmt* stmt, std::string& why);
  static int LogHook(void* self, sqlite3* db, const char* name, int pages);

  sqlite3* db_ = nullptr;
  std::string path_;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::function<void(int)> onLogGrowth_;
};

}  // namespace bl
