// Faults of the place, not of the file (a full disk, permissions, a folder where the log goes,
// a FIFO, `ulimit -f`): a healthy save is never moved aside, what can be read is read, and
// saving resumes once the place is right again. Also the damaged files that only the full
// integrity check finds.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "platform/store/SettingsStore.h"
#include "store/StoreTestUtil.h"

using namespace bl;
using namespace bl::test;

namespace {

// A closed settings file holding UserCash 12345 and a few hundred other keys.
void MakeSave(const std::string& dir, int keys = 300) {
  ASSERT_TRUE(SettingsStore::Open(dir));
  for (int i = 0; i < keys; ++i) SettingsStore::SetInt("key-" + std::to_string(i), i);
  SettingsStore::SetInt("UserCash", 12345);
  SettingsStore::CommitFrame();
  SettingsStore::Close();
  SettingsStore::ResetForTests();
}

std::string OpenQuietly(const std::string& dir, bool* opened = nullptr) {
  ::testing::internal::CaptureStderr();
  const bool ok = SettingsStore::Open(dir);
  if (opened) *opened = ok;
  return ::testing::internal::GetCapturedStderr();
}

// Runs fn in a child process (as user nobody when asked: root reads any file whatever its
// mode) and returns its exit status, or -signal when a signal ended it.
int InChild(const std::function<int()>& fn, bool asNobody, int seconds = 20) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (asNobody && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    _exit(fn());
  }
  for (int waited = 0; waited < seconds * 10; ++waited) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1000;  // hung
}

class PlaceFault : public StoreTest {};

TEST_F(PlaceFault, AFullDiskKeepsTheSaveReadsItAndSavesOnceThereIsRoom) {
  TempDir tmp;
  const std::string mnt = tmp.File("disk");
  fs::create_directory(mnt);
  if (geteuid() != 0 || mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "needs root to mount a small tmpfs";
  struct Unmount {
    std::string at;
    ~Unmount() {
      SettingsStore::ResetForTests();
      umount2(at.c_str(), MNT_DETACH);
    }
  } unmount{mnt};
  const std::string dir = mnt + "/data";
  MakeSave(dir);
  const std::string saved = ReadFile(dir + "/settings.db");
  // Fill every byte left.
  {
    std::ofstream filler(mnt + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  std::ofstream(mnt + "/filler", std::ios::app).flush();
  const std::string err = OpenQuietly(dir);
  EXPECT_TRUE(AsideFiles(dir).empty()) << err;
  EXPECT_EQ(ReadFile(dir + "/settings.db"), saved);
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 12345) << err;
  EXPECT_EQ(SettingsStore::GetInt("key-7", 0), 7);

  SettingsStore::SetInt("UserCash", 500);
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) SettingsStore::CommitFrame();
  fs::remove(mnt + "/filler");
  SettingsStore::Close();  // tries once more, and there is room now
  ::testing::internal::GetCapturedStderr();
  SettingsStore::ResetForTests();
  OpenQuietly(dir);
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 500);
  EXPECT_EQ(SettingsStore::GetInt("key-7", 0), 7);
}

TEST_F(PlaceFault, AFolderInThePlaceOfTheLogKeepsTheSave) {
  TempDir tmp;
  MakeSave(tmp.path());
  fs::create_directory(tmp.File("settings.db-wal"));
  const std::string err = OpenQuietly(tmp.path());
  EXPECT_TRUE(AsideFiles(tmp.path()).empty()) << err;
  EXPECT_TRUE(fs::is_directory(tmp.File("settings.db-wal")));
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 12345) << err;
  EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "said once: " << err;

  SettingsStore::SetInt("UserCash", 600);
  SettingsStore::CommitFrame();
  EXPECT_EQ(SettingsStore::PendingCount(), 1) << "kept for a later try";
  fs::remove(tmp.File("settings.db-wal"));
  ::testing::internal::CaptureStderr();
  SettingsStore::Close();
  ::testing::internal::GetCapturedStderr();
  SettingsStore::ResetForTests();
  OpenQuietly(tmp.path());
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 600);
}

TEST_F(PlaceFault, AFileTheGameMayNotReadIsKeptAsItIs) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run the game as another user";
  TempDir tmp;
  MakeSave(tmp.path());
  const std::string db = tmp.File("settings.db");
  const std::string saved = ReadFile(db);
  chmod(tmp.path().c_str(), 0777);
  chmod(db.c_str(), 0);
  const int status = InChild(
      [&] {
        ::testing::internal::CaptureStderr();
        const bool opened = SettingsStore::Open(tmp.path());
        const std::string err = ::testing::internal::GetCapturedStderr();
        SettingsStore::SetInt("UserCash", 1);
        SettingsStore::CommitFrame();
        SettingsStore::Close();
        return !opened && err.find("kept as it is") != std::string::npos ? 0 : 1;
      },
      true);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(AsideFiles(tmp.path()).empty());
  EXPECT_EQ(ReadFile(db), saved);
}

TEST_F(PlaceFault, AReadOnlyDataFolderStillShowsTheSavedValues) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run the game as another user";
  TempDir tmp;
  const std::string dir = tmp.File("data");
  MakeSave(dir);
  chmod(tmp.path().c_str(), 0755);
  chmod(dir.c_str(), 0555);
  chmod((dir + "/settings.db").c_str(), 0644);
  const int status = InChild(
      [&] {
        ::testing::internal::CaptureStderr();
        SettingsStore::Open(dir);
        ::testing::internal::GetCapturedStderr();
        const int cash = SettingsStore::GetInt("UserCash", 0);
        const int key = SettingsStore::GetInt("key-299", 0);
        SettingsStore::SetInt("UserCash", cash + 1);  // kept in memory for the run
        SettingsStore::CommitFrame();
        const bool kept = SettingsStore::GetInt("UserCash", 0) == cash + 1;
        return cash == 12345 && key == 299 && kept ? 0 : 1;
      },
      true);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(AsideFiles(dir).empty());
}

TEST_F(PlaceFault, AFifoInThePlaceOfTheFileDoesNotHangTheStart) {
  TempDir tmp;
  ASSERT_EQ(mkfifo(tmp.File("settings.db").c_str(), 0644), 0);
  const int status = InChild(
      [&] {
        ::testing::internal::CaptureStderr();
        const bool opened = SettingsStore::Open(tmp.path());
        ::testing::internal::GetCapturedStderr();
        SettingsStore::SetInt("UserCash", 3);
        SettingsStore::Close();
        SettingsStore::ResetForTests();
        SettingsStore::Open(tmp.path());
        return opened && SettingsStore::GetInt("UserCash", 0) == 3 ? 0 : 1;
      },
      false, 10);
  EXPECT_EQ(status, 0) << (status == -1000 ? "hung" : "");
  // It holds nothing: out of the way, and the game saves again.
  ASSERT_EQ(AsideFiles(tmp.path()).size(), 1u);
  EXPECT_TRUE(fs::is_fifo(AsideFiles(tmp.path())[0]));
}

TEST_F(PlaceFault, AFileSizeLimitIsAFullDiskNotAKill) {
  TempDir tmp;
  const int status = InChild(
      [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit r{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &r);
        ::testing::internal::CaptureStderr();
        if (!SettingsStore::Open(tmp.path())) return 2;
        const std::string big(1000, 'v');
        for (int i = 0; i < 300; ++i) {
          SettingsStore::SetInt(big + std::to_string(i), i);
          SettingsStore::CommitFrame();
        }
        const std::string err = ::testing::internal::GetCapturedStderr();
        const bool said = err.find("cannot save") != std::string::npos;
        return said && SettingsStore::PendingCount() > 0 ? 0 : 1;
      },
      false);
  EXPECT_EQ(status, 0) << (status < 0 ? "killed by signal " + std::to_string(-status) : "");
}

// The quick check misses damaged keys, which then read as absent with no word said; the full
// check finds them. Every flip must move the file aside, or leave every key found, or say
// which entries it ignores.
TEST_F(PlaceFault, ABitFlipNeverLosesAKeyWithoutAWord) {
  TempDir tmp;
  const std::string good = tmp.File("good");
  MakeSave(good, 2000);
  const std::string bytes = ReadFile(good + "/settings.db");
  std::mt19937 rng(20);
  int silentlyWrong = 0, movedAside = 0;
  for (int flip = 0; flip < 200; ++flip) {
    const std::string dir = tmp.File("flip-" + std::to_string(flip));
    fs::create_directory(dir);
    std::string damaged = bytes;
    // Past the header page: the table's pages.
    const size_t at = 4096 + rng() % (damaged.size() - 4096);
    damaged[at] = static_cast<char>(damaged[at] ^ (1 << (rng() % 8)));
    WriteFile(dir + "/settings.db", damaged);
    const std::string err = OpenQuietly(dir);
    if (!AsideFiles(dir).empty()) {
      ++movedAside;
    } else {
      // A flipped value bit is beyond any check (the file has no checksums); a key that is
      // no longer found is what the full check must catch.
      bool found = SettingsStore::HasKey("UserCash");
      for (int i = 0; i < 2000 && found; ++i)
        found = SettingsStore::HasKey("key-" + std::to_string(i));
      // A row whose type no longer reads is said and left in the file.
      if (!found && err.empty()) ++silentlyWrong;
    }
    SettingsStore::ResetForTests();
    fs::remove_all(dir);
  }
  // A flip that renames a key and keeps it in order (about 1 in 200) is beyond any check
  // without checksums; the quick check let 30 or so of these 200 through.
  EXPECT_LE(silentlyWrong, 2) << "of 200 flips, " << movedAside << " moved aside";
  EXPECT_GT(movedAside, 0);
}

}  // namespace
