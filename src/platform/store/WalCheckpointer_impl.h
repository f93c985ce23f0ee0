#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace bl {

// Folds the settings file's write-ahead log into the database on a thread of its own, with
// its own connection, so that the checkpoint's fsync (several milliseconds) never lands in a
// frame. A passive checkpoint takes no lock the frame's commit waits for. Private to the store.
class WalCheckpointer {
 public:
  // False when this SQLite is built without thread support.
  static bool Supported();
  explicit WalCheckpointer(std::string path);  // starts the thread; may throw std::system_error
  ~WalCheckpointer();                          // finishes a running checkpoint and stops
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Asks for a checkpoint and returns at once; requests made while one is pending merge.
  void Request();
  // Asks for a checkpoint and waits until it has run.
  void RequestAndWait();

 private:
  void Run();

  std::string path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  uint64_t requested_ = 0;
  uint64_t finished_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace bl
