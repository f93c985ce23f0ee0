#include "platform/store/SettingsStore.h"

#include <bit>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/MoveAside.h"
#include "platform/store/SettingsDatabase_impl.h"
#include "platform/store/WalCheckpointer_impl.h"

// Where the write-ahead log gets folded into the database: the automatic checkpoint is off,
// because its fsync (8-10 ms) would run inside whichever frame's commit crossed the limit.
// Instead a background thread with its own connection runs a passive checkpoint whenever
// the log passes kCheckpointPages, and when asked at scene load (Checkpoint()); Close()
// runs the last one itself. A commit therefore only appends to the log: no fsync, and it
// survives the process being killed. Without the thread the log of a long session of
// commits would grow by megabytes an hour.

namespace bl {
namespace {

constexpr int kCheckpointPages = 1000;

struct Entry {
  bool isFloat = false;
  int intValue = 0;
  float floatValue = 0.0f;
  bool dirty = false;
};

// Lets a string_view find a std::string key without making one.
struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

struct State {
  Map values;
  // Element pointers of an unordered_map survive rehashing.
  std::vector<Map::value_type*> dirty;
  std::unique_ptr<SettingsDatabase> db;
  std::unique_ptr<WalCheckpointer> checkpointer;  // after db: stops before db closes
  bool commitFailing = false;
  KeyTable keyTable;
  // Set while the file could not be opened for a fault of the place (permissions, a full
  // disk): changes stay pending and opening is tried again now and then.
  std::string retryPath;
  std::chrono::steady_clock::time_point nextRetry;
};

State& S() {
  static State s;
  return s;
}

void MarkDirty(Map::value_type& kv) {
  if (kv.second.dirty || S().keyTable.IsInMemory(kv.first)) return;
  kv.second.dirty = true;
  S().dirty.push_back(&kv);
}

void Set(std::string_view key, bool isFloat, int i, float f) {
  State& s = S();
  auto it = s.values.find(key);
  if (it == s.values.end()) {
    it = s.values.emplace(std::string(key), Entry{isFloat, i, f, false}).first;
    MarkDirty(*it);
    return;
  }
  Entry& e = it->second;
  // Bits, not ==, so that NaN and -0 are kept as written.
  const bool same = e.isFloat == isFloat &&
                    (isFloat ? std::bit_cast<uint32_t>(e.floatValue) == std::bit_cast<uint32_t>(f)
                             : e.intValue == i);
  if (same) return;
  e.isFloat = isFloat;
  e.intValue = i;
  e.floatValue = f;
  MarkDirty(*it);
}

void ClearDirty() {
  State& s = S();
  for (Map::value_type* kv : s.dirty) kv->second.dirty = false;
  s.dirty.clear();
}

// Drops the file (unsaved changes stay in memory as plain values).
void Detach() {
  State& s = S();
  s.checkpointer.reset();
  s.db.reset();
  ClearDirty();
  s.commitFailing = false;
}

void Forget() {
  Detach();
  S().values.clear();
  S().retryPath.clear();
}

constexpr auto kRetryEvery = std::chrono::seconds(5);

void LoadRows(std::vector<SettingsDatabase::Row>& rows, bool keepMemory) {
  State& s = S();
  for (auto& row : rows) {
    // A value changed in memory while the file was out of reach is the newer one.
    if (keepMemory && s.values.contains(row.key)) continue;
    s.values.insert_or_assign(std::move(row.key),
                              Entry{row.isFloat, row.intValue, row.floatValue, false});
  }
}

void ReportBadRows(int badRows, const std::string& path) {
  if (badRows > 0)
    LogError("settings: " + std::to_string(badRows) + " entries of " + path +
             " hold a value of the wrong type and are ignored (left in the file)");
}

void Attach(SettingsDatabase::OpenResult& r, const std::string& path);

// The file of a store that runs in memory for a fault of the place, opened again when the
// fault may have gone: its rows join memory, the pending changes are written next.
void RetryOpen() {
  State& s = S();
  const auto now = std::chrono::steady_clock::now();
  if (now < s.nextRetry) return;
  s.nextRetry = now + kRetryEvery;
  auto r = SettingsDatabase::Open(s.retryPath);
  if (r.status != SettingsDatabase::Status::Ok) return;
  const std::string path = s.retryPath;
  s.retryPath.clear();
  LoadRows(r.rows, true);
  ReportBadRows(r.badRows, path);
  Attach(r, path);
  LogInfo("settings: " + path + " can be written again; saving " + std::to_string(s.dirty.size()) +
          " changed values");
}

const char* kMemoryOnly = "settings are kept in memory only for this run";
namespace fs = std::filesystem;

}  // namespace

bool SettingsStore::Open(const std::string& dataDir) {
  Close();
  Forget();
  namespace fs = std::filesystem;
  const fs::path dir = dataDir.empty() ? fs::path(".") : fs::path(dataDir);
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    LogError("settings: cannot create the data folder " + dir.string() + " (" + ec.message() +
             "); " + kMemoryOnly);
    return false;
  }
  const std::string path = (dir / "settings.db").string();
  // Past `ulimit -f` a write fails with EFBIG, as on a full disk, instead of killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  auto r = SettingsDatabase::Open(path);
  if (r.status == SettingsDatabase::Status::Unreadable) {
    std::string error;
    const auto aside = MoveAside(path, error);
    if (!aside) {
      LogError("settings: " + path + " cannot be read (" + r.why + ") nor moved aside (" + error +
               "); " + kMemoryOnly);
      return false;
    }
    LogError("settings: " + path + " cannot be read (" + r.why + "); moved it to " + *aside +
             " and starting from defaults");
    r = SettingsDatabase::Open(path);
  }
  if (r.status != SettingsDatabase::Status::Ok) {
    // The file is left as it is, its values read if they can be, and saving waits for the
    // place to come right (space freed, permissions mended).
    std::vector<SettingsDatabase::Row> rows;
    int badRows = 0;
    std::string readWhy;
    std::error_code ec;
    const bool exists = fs::exists(fs::symlink_status(path, ec));
    std::string said = "settings: cannot write " + path + " (" + r.why + "); ";
    if (exists && SettingsDatabase::ReadOnly(path, rows, badRows, readWhy))
      said += "read its " + std::to_string(rows.size()) + " values, ";
    else if (exists)
      said += "cannot read it either (" + readWhy + "), the file is kept as it is; ";
    LogError(said + "changes are kept in memory and saving is tried again every " +
             std::to_string(kRetryEvery.count()) + " s");
    LoadRows(rows, false);
    ReportBadRows(badRows, path);
    S().retryPath = path;
    S().nextRetry = std::chrono::steady_clock::now() + kRetryEvery;
    return false;
  }
  LoadRows(r.rows, false);
  ReportBadRows(r.badRows, path);
  Attach(r, path);
  return true;
}

namespace {

void Attach(SettingsDatabase::OpenResult& r, const std::string& path) {
  State& s = S();
  s.db = std::move(r.db);
  try {
    if (WalCheckpointer::Supported()) s.checkpointer = std::make_unique<WalCheckpointer>(path);
  } catch (const std::system_error& e) {
    LogError(std::string("settings: no background checkpoint thread (") + e.what() +
             "); checkpoints run at scene load instead");
  }
  s.db->OnLogGrowth([](int pages) {
    if (pages >= kCheckpointPages) SettingsStore::Checkpoint();
  });
}

}  // namespace

void SettingsStore::OpenInMemory() {
  Close();
  Forget();
}

bool SettingsStore::IsPersistent() {
  return S().db != nullptr;
}

int SettingsStore::GetInt(std::string_view key, int def) {
  const Map& m = S().values;
  const auto it = m.find(key);
  return it != m.end() && !it->second.isFloat ? it->second.intValue : def;
}

void SettingsStore::SetInt(std::string_view key, int value) {
  Set(key, false, value, 0.0f);
}

float SettingsStore::GetFloat(std::string_view key, float def) {
  const Map& m = S().values;
  const auto it = m.find(key);
  return it != m.end() && it->second.isFloat ? it->second.floatValue : def;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  Set(key, true, 0, value);
}

bool SettingsStore::HasKey(std::string_view key) {
  return S().values.contains(key);
}

void SettingsStore::SetKeyTable(KeyTable table) {
  S().keyTable = std::move(table);
}

std::optional<KeyDefault> SettingsStore::DefaultFor(std::string_view key) {
  return S().keyTable.Find(key);
}

void SettingsStore::CommitFrame() {
  State& s = S();
  if (s.dirty.empty()) return;
  if (!s.db && !s.retryPath.empty()) RetryOpen();
  if (!s.db) {
    if (s.retryPath.empty()) ClearDirty();
    return;
  }
  std::string why;
  bool ok = s.db->Begin(why);
  for (size_t i = 0; ok && i < s.dirty.size(); ++i) {
    const auto& [key, e] = *s.dirty[i];
    ok = e.isFloat ? s.db->PutFloat(key, e.floatValue, why) : s.db->PutInt(key, e.intValue, why);
  }
  if (ok) ok = s.db->Commit(why);
  if (!ok) {
    s.db->Rollback();
    if (!s.commitFailing)
      LogError("settings: cannot save to " + s.db->path() + " (" + why + "); " +
               std::to_string(s.dirty.size()) +
               " changed values are kept and saving is retried every frame");
    s.commitFailing = true;
    return;
  }
  ClearDirty();
  if (s.commitFailing) LogInfo("settings: saving to " + s.db->path() + " works again");
  s.commitFailing = false;
}

void SettingsStore::Checkpoint() {
  State& s = S();
  if (s.checkpointer) {
    s.checkpointer->Request();
  } else if (s.db) {
    std::string why;
    if (!s.db->Checkpoint(false, why)) LogErrorOnce("settings: checkpoint failed (" + why + ")");
  }
}

void SettingsStore::Close() {
  State& s = S();
  if (!s.db && !s.retryPath.empty()) {
    s.nextRetry = {};
    if (!s.dirty.empty()) RetryOpen();
    if (!s.db) {
      if (!s.dirty.empty())
        LogError("settings: " + std::to_string(s.dirty.size()) +
                 " changed values could not be saved to " + s.retryPath);
      ClearDirty();
      s.retryPath.clear();
      return;
    }
  }
  if (!s.db) return;
  CommitFrame();
  if (!s.dirty.empty())
    LogError("settings: " + std::to_string(s.dirty.size()) + " changed values could not be saved");
  s.checkpointer.reset();
  std::string why;
  if (!s.db->Checkpoint(true, why))
    LogError("settings: final checkpoint of " + s.db->path() + " failed (" + why + ")");
  Detach();
}

int SettingsStore::PendingCount() {
  return static_cast<int>(S().dirty.size());
}

void SettingsStore::ResetForTests() {
  Forget();
}

void SettingsStore::WaitForCheckpointForTests() {
  State& s = S();
  if (s.checkpointer)
    s.checkpointer->RequestAndWait();
  else
    Checkpoint();
}

}  // namespace bl
