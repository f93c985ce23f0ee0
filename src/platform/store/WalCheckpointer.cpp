#include "platform/store/WalCheckpointer_impl.h"

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace bl {

bool WalCheckpointer::Supported() {
  return sqlite3_threadsafe() != 0;
}

WalCheckpointer::WalCheckpointer(std::string path)
    : path_(std::move(path)), thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::Request() {
  {
    std::lock_guard lock(mutex_);
    if (requested_ > finished_) return;  // one is already on its way
    ++requested_;
  }
  wake_.notify_one();
}

void WalCheckpointer::RequestAndWait() {
  std::unique_lock lock(mutex_);
  const uint64_t mine = ++requested_;
  wake_.notify_one();
  done_.wait(lock, [&] { return finished_ >= mine || stop_; });
}

void WalCheckpointer::Run() {
  sqlite3* db = nullptr;
  int opened = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  // A connection learns that the file is in WAL mode only when it first reads it; until
  // then a checkpoint does nothing.
  if (opened == SQLITE_OK)
    opened = sqlite3_exec(db, "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr);
  bool reported = false;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || requested_ > finished_; });
    if (stop_) break;
    const uint64_t target = requested_;
    lock.unlock();
    int rc = opened;
    if (rc == SQLITE_OK)
      rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // BUSY: another program is checkpointing the same file, which does our work for us.
    // Closing the store checkpoints on the main thread too, so a failure here costs only a
    // larger log file until then.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY && !reported) {
      LogError("settings: background checkpoint of " + path_ + " failed (" +
               (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) +
               "); the log is folded in when the game closes");
      reported = true;
    }
    lock.lock();
    finished_ = target;
    done_.notify_all();
  }
  lock.unlock();
  sqlite3_close_v2(db);
}

}  // namespace bl
