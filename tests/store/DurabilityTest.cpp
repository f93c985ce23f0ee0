#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/store/SettingsStore.h"
#include "store/StoreTestUtil.h"

using namespace bl;
using namespace bl::test;

namespace {

constexpr int kKeysPerFrame = 20;

std::string FrameKey(int k) {
  return "frame-key-" + std::to_string(k);
}

// One frame of the child: every key of frame n holds n * 100 + k, so a reader can tell
// whether the keys it finds all come from the same frame.
void WriteFrame(int n) {
  for (int k = 0; k < kKeysPerFrame; ++k) SettingsStore::SetInt(FrameKey(k), n * 100 + k);
  SettingsStore::SetFloat("BusSpeed", static_cast<float>(n) * 0.5f);
}

void ExpectDiedOfSigkill(pid_t pid) {
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

using DurabilityTest = StoreTest;

TEST_F(DurabilityTest, AFrameCommittedJustBeforeAKillIsKept) {
  TempDir tmp;
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (!SettingsStore::Open(tmp.path())) _exit(3);
    WriteFrame(1);
    SettingsStore::CommitFrame();
    WriteFrame(2);
    SettingsStore::SetInt("UserCash", 500);
    SettingsStore::CommitFrame();
    raise(SIGKILL);
    _exit(4);
  }
  ExpectDiedOfSigkill(pid);

  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 500);
  EXPECT_EQ(SettingsStore::GetFloat("BusSpeed", 0.0f), 1.0f);
  for (int k = 0; k < kKeysPerFrame; ++k)
    EXPECT_EQ(SettingsStore::GetInt(FrameKey(k), -1), 200 + k);
  EXPECT_TRUE(AsideFiles(tmp.path()).empty());
}

// A child commits frame after frame and reports each one; it is killed at some moment while
// writing. Every frame it reported must be there, whole, and the file must open clean.
TEST_F(DurabilityTest, KilledWhileWritingLosesNoReportedFrame) {
  for (const int killAt : {1, 150, 1100, 2600}) {
    SCOPED_TRACE(killAt);
    TempDir tmp;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      if (!SettingsStore::Open(tmp.path())) _exit(3);
      for (int n = 1;; ++n) {
        WriteFrame(n);
        SettingsStore::CommitFrame();
        if (write(fds[1], &n, sizeof n) != sizeof n) _exit(5);
      }
    }
    close(fds[1]);
    int last = 0;
    while (last < killAt) ASSERT_EQ(read(fds[0], &last, sizeof last), sizeof last);
    kill(pid, SIGKILL);
    int n = 0;
    while (read(fds[0], &n, sizeof n) == sizeof n) last = n;
    close(fds[0]);
    ExpectDiedOfSigkill(pid);

    SettingsStore::ResetForTests();
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(SettingsStore::Open(tmp.path()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const int found = SettingsStore::GetInt(FrameKey(0), 0) / 100;
    // The kill may land after a commit and before its report, so one more frame may be kept.
    EXPECT_GE(found, last);
    EXPECT_LE(found, last + 1);
    for (int k = 0; k < kKeysPerFrame; ++k)
      EXPECT_EQ(SettingsStore::GetInt(FrameKey(k), -1), found * 100 + k);
    EXPECT_EQ(SettingsStore::GetFloat("BusSpeed", -1.0f), static_cast<float>(found) * 0.5f);
    EXPECT_TRUE(AsideFiles(tmp.path()).empty());
    SettingsStore::ResetForTests();
  }
}

}  // namespace
