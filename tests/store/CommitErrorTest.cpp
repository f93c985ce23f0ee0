/*
 * Checks that a settings commit which fails for lack of space loses nothing: the values stay
 * readable and pending, the failure is reported on one line, and a later commit writes them all. A
 * file size limit on the whole process plays the full disk, and it is lifted before the store is
 * closed and reopened to read the values back.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "platform/store/SettingsStore.h"
#include "store/StoreTestUtil.h"

using namespace bl;
using namespace bl::test;

namespace {

// Makes writes that grow any file fail, as on a full disk, until restored. Reads keep working.
class FullDisk {
 public:
  explicit FullDisk(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Growing a file past the limit raises SIGXFSZ, which ends the process by default; once
    // ignored, the write fails with an error instead.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = saved_;
    // Only the soft limit is lowered, so putting the saved limits back needs no privilege.
    r.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~FullDisk() { Restore(); }
  void Restore() {
    if (restored_) return;
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
    restored_ = true;
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
  bool restored_ = false;
};

using CommitErrorTest = StoreTest;

TEST_F(CommitErrorTest, AFailedCommitKeepsTheValuesAndRetries) {
  TempDir tmp;
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  SettingsStore::SetInt("SelectedBus", 2);
  SettingsStore::CommitFrame();  // the log file now exists; the next commit grows it
  FullDisk full(fs::file_size(tmp.File("settings.db-wal")));
  SettingsStore::SetInt("UserCash", 500);
  SettingsStore::SetFloat("BusSpeed", 3.0f);
  ::testing::internal::CaptureStderr();
  SettingsStore::CommitFrame();
  SettingsStore::SetInt("AlreadyRated", 1);
  SettingsStore::CommitFrame();
  SettingsStore::CommitFrame();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot save"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "reported once: " << err;
  // UserCash, BusSpeed and AlreadyRated: the last was set after the first failure and joined the
  // two still waiting.
  EXPECT_EQ(SettingsStore::PendingCount(), 3);
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 500);

  full.Restore();
  ::testing::internal::CaptureStderr();
  SettingsStore::CommitFrame();
  const std::string again = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(again.find("works again"), std::string::npos) << again;
  EXPECT_EQ(SettingsStore::PendingCount(), 0);

  SettingsStore::Close();
  SettingsStore::ResetForTests();
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  EXPECT_EQ(SettingsStore::GetInt("SelectedBus", 0), 2);
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 500);
  EXPECT_EQ(SettingsStore::GetFloat("BusSpeed", 0.0f), 3.0f);
  EXPECT_EQ(SettingsStore::GetInt("AlreadyRated", 0), 1);
}

}  // namespace
