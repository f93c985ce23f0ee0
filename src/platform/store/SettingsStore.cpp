#include "platform/store/SettingsStore.h"

#include <bit>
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
}

const char* kMemoryOnly = "settings are kept in memory only for this run";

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
    LogError("settings: cannot use " + path + " (" + r.why + "); " + kMemoryOnly);
    return false;
  }
  State& s = S();
  for (auto& row : r.rows)
    s.values.insert_or_assign(std::move(row.key),
                              Entry{row.isFloat, row.intValue, row.floatValue, false});
  if (r.badRows > 0)
    LogError("settings: " + std::to_string(r.badRows) + " entries of " + path +
             " hold a value of the wrong type and are ignored (left in the file)");
  s.db = std::move(r.db);
  try {
    if (WalCheckpointer::Supported()) s.checkpointer = std::make_unique<WalCheckpointer>(path);
  } catch (const std::system_error& e) {
    LogError(std::string("settings: no background checkpoint thread (") + e.what() +
             "); checkpoints run at scene load instead");
  }
  s.db->OnLogGrowth([](int pages) {
    if (pages >= kCheckpointPages) Checkpoint();
  });
  return true;
}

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
  if (!s.db) {
    ClearDirty();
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
