#include "platform/store/SettingsDatabase_impl.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/core/Log.h"

namespace bl {
namespace {

constexpr char kIntType[] = "int";
constexpr char kFloatType[] = "float";

// Time allowed at open and close for another program's short transaction to finish. The
// frame path never waits.
constexpr int kOpenBusyMs = 1000;

// Only a file that is not a database, or is damaged, is the file's fault. Permissions, a full
// disk, I/O errors and a log that cannot be opened are the place's: the file is healthy.
SettingsDatabase::Status Classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return SettingsDatabase::Status::Unreadable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return SettingsDatabase::Status::Locked;
    default:
      return SettingsDatabase::Status::Failed;
  }
}

std::string Describe(sqlite3* db, int rc) {
  std::string s = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  s += " (code " + std::to_string(rc) + ")";
  return s;
}

std::string_view Text(sqlite3_stmt* stmt, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  if (!p) return {};
  return {p, static_cast<size_t>(sqlite3_column_bytes(stmt, col))};
}

// A stored row as the store keeps it; false when the value does not fit the type.
bool Decode(sqlite3_stmt* stmt, SettingsDatabase::Row& row) {
  const std::string_view type = Text(stmt, 1);
  const int valueType = sqlite3_column_type(stmt, 2);
  if (type == kIntType) {
    if (valueType != SQLITE_INTEGER) return false;
    const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    row.isFloat = false;
    row.intValue = static_cast<int>(v);
    return true;
  }
  if (type == kFloatType) {
    row.isFloat = true;
    // SQLite keeps a NaN as NULL.
    if (valueType == SQLITE_NULL) {
      row.floatValue = std::numeric_limits<float>::quiet_NaN();
      return true;
    }
    if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) return false;
    row.floatValue = static_cast<float>(sqlite3_column_double(stmt, 2));
    return true;
  }
  return false;
}

enum class Sniff { Database, NotADatabase, Unopenable };

// An empty file is a valid empty database; anything else starts with SQLite's header. Opened
// without blocking: a FIFO in its place would hang an ordinary open for ever.
Sniff LooksLikeADatabase(const std::string& path, std::string& why) {
  static constexpr char kHeader[] = "SQLite format 3";  // and its terminating zero
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode)    ? "a folder, not a settings database"
          : S_ISFIFO(st.st_mode) ? "a FIFO, not a settings database"
                                 : "not a regular file";
    return Sniff::NotADatabase;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    why = std::string("cannot open it: ") + std::strerror(errno);
    return Sniff::Unopenable;
  }
  char head[sizeof kHeader] = {};
  const ssize_t n = ::read(fd, head, sizeof head);
  const int err = errno;
  ::close(fd);
  if (n < 0) {
    why = std::string("cannot read it: ") + std::strerror(err);
    return Sniff::Unopenable;
  }
  if (n == 0 || (n == sizeof head && std::memcmp(head, kHeader, sizeof head) == 0))
    return Sniff::Database;
  why = "not a settings database: unknown file header";
  return Sniff::NotADatabase;
}

// Every row of the settings table, through an open connection.
int ReadRows(sqlite3* db, std::vector<SettingsDatabase::Row>& rows, int& badRows) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    SettingsDatabase::Row row;
    row.key = Text(stmt, 0);
    if (Decode(stmt, row))
      rows.push_back(std::move(row));
    else
      ++badRows;
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

SettingsDatabase::SettingsDatabase(sqlite3* db, std::string path)
    : db_(db), path_(std::move(path)) {}

SettingsDatabase::~SettingsDatabase() {
  for (sqlite3_stmt* s : {begin_, commit_, rollback_, upsert_}) sqlite3_finalize(s);
  sqlite3_close_v2(db_);
}

SettingsDatabase::OpenResult SettingsDatabase::Open(const std::string& path) {
  OpenResult r;
  std::error_code ec;
  const bool existed = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
  // Whatever is wrong with a file we have just created, moving it aside cannot help.
  const auto failure = [&](int rc) {
    const Status s = Classify(rc);
    return s == Status::Unreadable && !existed ? Status::Failed : s;
  };

  // Checked before SQLite sees the file: on a foreign file SQLite may reset the -wal
  // companion, which is to be kept as it was.
  if (existed) {
    const Sniff sniff = LooksLikeADatabase(path, r.why);
    if (sniff != Sniff::Database) {
      r.status = sniff == Sniff::NotADatabase ? Status::Unreadable : Status::Failed;
      return r;
    }
  }

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    r.why = Describe(raw, rc);
    r.status = failure(rc);
    sqlite3_close_v2(raw);
    return r;
  }
  std::unique_ptr<SettingsDatabase> self(new SettingsDatabase(raw, path));
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kOpenBusyMs);
  // Until the file has passed its checks, closing must not fold the log into it (nor delete
  // the log): a file that fails is kept exactly as found.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // A garbage file opens without complaint: the first statement is what finds it out. The
  // check comes before anything that writes, so that a bad file is moved aside unchanged.
  // The full check: the quick one misses damaged index keys (a key read as absent). On the
  // game's file it adds about 30 us to the open (bench_store BM_OpenAndLoad: 280 -> 309 us).
  std::vector<std::string> problems;
  rc = self->Run(
      "PRAGMA integrity_check", [&](sqlite3_stmt* s) { problems.emplace_back(Text(s, 0)); }, r.why);
  if (rc == SQLITE_OK && !(problems.size() == 1 && problems[0] == "ok")) {
    r.why = "damaged: " + (problems.empty() ? std::string("no check result") : problems[0]);
    r.status = existed ? Status::Unreadable : Status::Failed;
    return r;
  }
  std::string mode;
  if (rc == SQLITE_OK)
    rc = self->Run(
        "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { mode = Text(s, 0); }, r.why);
  if (rc == SQLITE_OK)
    rc = self->Run("PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", nullptr, r.why);
  if (rc == SQLITE_OK)
    rc = self->Run(
        "CREATE TABLE IF NOT EXISTS settings("
        "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID",
        nullptr, r.why);
  if (rc == SQLITE_OK) {
    rc = ReadRows(raw, r.rows, r.badRows);
    if (rc != SQLITE_OK) r.why = Describe(raw, rc);
  }
  if (rc == SQLITE_OK && !self->Prepare(r.why)) rc = sqlite3_errcode(raw);
  if (rc != SQLITE_OK) {
    r.status = failure(rc);
    r.rows.clear();
    return r;
  }
  if (mode != "wal")
    LogError("settings: " + path + " cannot use write-ahead logging (journal mode \"" + mode +
             "\"); saving may slow frames down");

  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_busy_timeout(raw, 0);
  // Our own hook replaces SQLite's automatic checkpoint, which would fsync inside a frame.
  sqlite3_wal_hook(raw, &SettingsDatabase::LogHook, self.get());
  r.status = Status::Ok;
  r.db = std::move(self);
  return r;
}

bool SettingsDatabase::ReadOnly(const std::string& path, std::vector<Row>& rows, int& badRows,
                                std::string& why) {
  std::string sniffWhy;
  if (LooksLikeADatabase(path, sniffWhy) != Sniff::Database) {
    why = sniffWhy;
    return false;
  }
  // First as a reader that sees the log too; where the log or its index cannot be opened
  // (a read-only folder, a folder in the log's place), the main file alone, as it was at the
  // last checkpoint.
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '?' || c == '#' || c == '%')
      uri += c == '?' ? "%3f" : c == '#' ? "%23" : "%25";
    else
      uri += c;
  }
  for (const char* mode : {"?mode=ro", "?mode=ro&immutable=1"}) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2((uri + mode).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::vector<Row> got;
    int bad = 0;
    if (rc == SQLITE_OK) rc = ReadRows(db, got, bad);
    if (rc == SQLITE_OK) {
      sqlite3_close_v2(db);
      rows = std::move(got);
      badRows = bad;
      return true;
    }
    why = Describe(db, rc);
    sqlite3_close_v2(db);
  }
  return false;
}

int SettingsDatabase::Run(const char* sql, const std::function<void(sqlite3_stmt*)>& row,
                          std::string& why) {
  const char* rest = sql;
  while (rest && *rest) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, rest, -1, &stmt, &rest);
    if (rc != SQLITE_OK) {
      why = Describe(db_, rc);
      return rc;
    }
    if (!stmt) continue;  // trailing blank or comment
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
      if (row) row(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
      why = Describe(db_, rc);
      return rc;
    }
  }
  return SQLITE_OK;
}

bool SettingsDatabase::Prepare(std::string& why) {
  const std::pair<sqlite3_stmt**, const char*> all[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_,
       "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
  };
  for (const auto& [stmt, sql] : all) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) {
      why = Describe(db_, rc);
      return false;
    }
  }
  return true;
}

bool SettingsDatabase::Step(sqlite3_stmt* stmt, std::string& why) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc == SQLITE_DONE) return true;
  why = Describe(db_, rc);
  return false;
}

bool SettingsDatabase::Begin(std::string& why) {
  return Step(begin_, why);
}

bool SettingsDatabase::PutInt(std::string_view key, int value, std::string& why) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(upsert_, 2, kIntType, -1, SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 3, value);
  return Step(upsert_, why);
}

bool SettingsDatabase::PutFloat(std::string_view key, float value, std::string& why) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(upsert_, 2, kFloatType, -1, SQLITE_STATIC);
  sqlite3_bind_double(upsert_, 3, value);
  return Step(upsert_, why);
}

bool SettingsDatabase::Commit(std::string& why) {
  return Step(commit_, why);
}

void SettingsDatabase::Rollback() {
  // A failed COMMIT may already have rolled back by itself.
  if (!sqlite3_get_autocommit(db_)) {
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
  }
}

bool SettingsDatabase::Checkpoint(bool truncate, std::string& why) {
  sqlite3_busy_timeout(db_, truncate ? kOpenBusyMs : 0);
  const int rc = sqlite3_wal_checkpoint_v2(
      db_, nullptr, truncate ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE, nullptr,
      nullptr);
  sqlite3_busy_timeout(db_, 0);
  if (rc == SQLITE_OK) return true;
  why = Describe(db_, rc);
  return false;
}

void SettingsDatabase::OnLogGrowth(std::function<void(int pages)> fn) {
  onLogGrowth_ = std::move(fn);
}

int SettingsDatabase::LogHook(void* self, sqlite3*, const char*, int pages) {
  auto* db = static_cast<SettingsDatabase*>(self);
  if (db->onLogGrowth_) db->onLogGrowth_(pages);
  return SQLITE_OK;
}

}  // namespace bl
