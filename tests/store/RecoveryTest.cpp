/*
 * Opens the settings store on files that are not usable databases and checks that the bad file and
 * its log are moved aside unchanged, that one line says so, and that the store starts empty and
 * saves again. Each kind of damage is a function that prepares a folder, and one parameterized
 * test runs them all; most build a real file through the store and then spoil part of it. Separate
 * tests cover repeated recoveries, a single unreadable row, which leaves the file in place, and a
 * path that cannot be a folder, where the store runs in memory.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "store/StoreTestUtil.h"

using namespace bl;
using namespace bl::test;

namespace {

// Damage is placed at multiples of this, so that it covers whole pages: offset kPage is the start
// of the second page, past the one with the file header.
constexpr size_t kPage = 4096;

// The generator is seeded by the caller, so a given seed yields the same bytes on every run.
std::string RandomBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// A real settings file of several pages, closed (its log folded in).
void MakeGoodFile(const std::string& dir) {
  ASSERT_TRUE(SettingsStore::Open(dir));
  for (int i = 0; i < 2000; ++i) SettingsStore::SetInt("key-" + std::to_string(i), i);
  SettingsStore::SetInt("UserCash", 1234);
  SettingsStore::CommitFrame();
  SettingsStore::Close();
  SettingsStore::ResetForTests();
}

// Commits more values in a process that dies before it can close the file, so that they stay
// in the write-ahead log.
void LeaveFramesInTheLog(const std::string& dir) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (!SettingsStore::Open(dir)) _exit(3);
    SettingsStore::SetInt("in-the-log", 1);
    SettingsStore::CommitFrame();
    // SIGKILL cannot be caught and runs no destructors or exit handlers, so nothing closes the
    // store on the way out.
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
}

// Replaces bytes in place and leaves the file size as it was; the range must lie inside the file.
void Overwrite(const std::string& path, size_t at, const std::string& bytes) {
  std::string s = ReadFile(path);
  ASSERT_LE(at + bytes.size(), s.size());
  s.replace(at, bytes.size(), bytes);
  WriteFile(path, s);
}

// One way to spoil a folder before the store opens it. The name becomes part of the test's name,
// so gtest needs it to be unique and made of letters, digits and underscores.
struct Damage {
  const char* name;
  std::function<void(const std::string& dir)> make;
};

// gtest finds this overload by argument type and prints the name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.name;
}

class RecoveryTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(RecoveryTest, ABadFileIsMovedAsideAndTheGameStartsFromDefaults) {
  TempDir tmp;
  const std::string db = tmp.File("settings.db");
  GetParam().make(tmp.path());
  const bool isDir = fs::is_directory(db);
  // The old contents are read before Open, because afterwards a fresh database stands at this
  // path.
  const std::string original = isDir ? std::string() : ReadFile(db);
  const bool hadLog = fs::exists(db + "-wal");
  const std::string log = hadLog ? ReadFile(db + "-wal") : std::string();

  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  const std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_TRUE(SettingsStore::IsPersistent());
  // MakeGoodFile stored 1234 under this key, so finding it would mean that the damaged file was
  // still in use.
  EXPECT_FALSE(SettingsStore::HasKey("UserCash"));
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 0);

  const auto aside = AsideFiles(tmp.path());
  ASSERT_EQ(aside.size(), 1u);
  if (isDir) {
    EXPECT_TRUE(fs::is_directory(aside[0]));
  } else {
    EXPECT_EQ(ReadFile(aside[0]), original) << "the old file must be kept as it was";
  }
  // (Checking the file may leave an empty log beside it; that holds nothing.)
  EXPECT_EQ(ReadFile(aside[0] + "-wal"), log) << "and its log with it";
  EXPECT_NE(err.find(db), std::string::npos) << err;
  EXPECT_NE(err.find("moved it to " + aside[0]), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

  // The fresh file is a working store.
  SettingsStore::SetInt("UserCash", 77);
  SettingsStore::Close();
  SettingsStore::ResetForTests();
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  // Silence shows that the fresh file passes the checks on its own; the count below stays at 1
  // because nothing more was moved aside.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 77);
  EXPECT_EQ(AsideFiles(tmp.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, RecoveryTest,
    ::testing::Values(
        Damage{"Garbage",
               [](const std::string& dir) {
                 WriteFile(dir + "/settings.db", RandomBytes(64 * 1024, 1));
               }},
        Damage{"BadHeader",
               [](const std::string& dir) {
                 MakeGoodFile(dir);
                 // The text is 16 characters long and replaces just the first 16 bytes; the rest
                 // of the file stays good.
                 Overwrite(dir + "/settings.db", 0, "not a database!!");
               }},
        Damage{"Truncated",
               [](const std::string& dir) {
                 MakeGoodFile(dir);
                 fs::resize_file(dir + "/settings.db", fs::file_size(dir + "/settings.db") / 2);
               }},
        Damage{"TableRootPageDamaged",
               [](const std::string& dir) {
                 MakeGoodFile(dir);
                 Overwrite(dir + "/settings.db", kPage, RandomBytes(kPage, 2));
               }},
        Damage{"InnerPageZeroed",
               [](const std::string& dir) {
                 MakeGoodFile(dir);
                 const size_t pages = fs::file_size(dir + "/settings.db") / kPage;
                 ASSERT_GT(pages, 6u);
                 // Blanks the page in the middle: of 21 pages that is index 10, at byte 40960.
                 // Having more than 6 pages puts the index at 3 or higher, clear of the first two
                 // pages, which other cases damage.
                 Overwrite(dir + "/settings.db", (pages / 2) * kPage, std::string(kPage, '\0'));
               }},
        Damage{"DamagedWhileTheLogHoldsFrames",
               [](const std::string& dir) {
                 MakeGoodFile(dir);
                 LeaveFramesInTheLog(dir);
                 // If the killed process left no log, this case would only repeat
                 // TableRootPageDamaged.
                 ASSERT_TRUE(fs::exists(dir + "/settings.db-wal"));
                 Overwrite(dir + "/settings.db", kPage, RandomBytes(kPage, 6));
               }},
        Damage{"DirectoryInItsPlace",
               [](const std::string& dir) { fs::create_directory(dir + "/settings.db"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The side files hold garbage of their own, each from another seed, so the copies match only if
// every file kept its suffix and nothing rewrote it before the move.
TEST_F(StoreTest, TheLogFilesMoveAsideWithTheDatabase) {
  TempDir tmp;
  const std::string garbage = RandomBytes(8192, 3);
  const std::string wal = RandomBytes(5000, 4);
  const std::string shm = RandomBytes(32768, 5);
  WriteFile(tmp.File("settings.db"), garbage);
  WriteFile(tmp.File("settings.db-wal"), wal);
  WriteFile(tmp.File("settings.db-shm"), shm);
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  ::testing::internal::GetCapturedStderr();
  const auto aside = AsideFiles(tmp.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), garbage);
  EXPECT_EQ(ReadFile(aside[0] + "-wal"), wal);
  EXPECT_EQ(ReadFile(aside[0] + "-shm"), shm);
}

TEST_F(StoreTest, EachRecoveryKeepsItsOwnCopy) {
  TempDir tmp;
  std::vector<std::string> garbages;
  for (unsigned i = 0; i < 3; ++i) {
    garbages.push_back(RandomBytes(4096, 10 + i));
    // The reset comes first, so that the new garbage is not written under a store still in use
    // from the round before.
    SettingsStore::ResetForTests();
    WriteFile(tmp.File("settings.db"), garbages.back());
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(SettingsStore::Open(tmp.path()));
    ::testing::internal::GetCapturedStderr();
  }
  std::vector<std::string> kept;
  for (const auto& f : AsideFiles(tmp.path())) kept.push_back(ReadFile(f));
  // Both lists are sorted, so the test asks only that the same three contents are there, in
  // whatever order the files are listed.
  std::sort(kept.begin(), kept.end());
  std::sort(garbages.begin(), garbages.end());
  EXPECT_EQ(kept, garbages);
}

// A row whose type tag is not ours is skipped and left in the file; the other rows load.
TEST_F(StoreTest, ARowOfAnUnknownTypeIsIgnoredAndKept) {
  TempDir tmp;
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  SettingsStore::SetInt("ZZBADROWZZ", 5);
  SettingsStore::SetInt("UserCash", 300);
  SettingsStore::SetFloat("BusSpeed", 4.5f);
  SettingsStore::Close();
  SettingsStore::ResetForTests();
  std::string bytes = ReadFile(tmp.File("settings.db"));
  // The row holds the key and its type tag side by side, so the joined text finds both. The key
  // has 10 characters, which puts the tag at at + 10, and i64 is as long as int, so no other byte
  // of the row has to change.
  const size_t at = bytes.find("ZZBADROWZZint");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at + 10, 3, "i64");
  WriteFile(tmp.File("settings.db"), bytes);

  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("1 entries"), std::string::npos) << err;
  EXPECT_FALSE(SettingsStore::HasKey("ZZBADROWZZ"));
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 300);
  EXPECT_EQ(SettingsStore::GetFloat("BusSpeed", 0.0f), 4.5f);
  EXPECT_TRUE(AsideFiles(tmp.path()).empty());
  SettingsStore::Close();
  // Read after Close, the file shows that the skipped row was neither deleted nor given its old
  // tag back.
  EXPECT_NE(ReadFile(tmp.File("settings.db")).find("ZZBADROWZZi64"), std::string::npos);
}

TEST_F(StoreTest, WithNoUsableFolderTheStoreRunsInMemory) {
  TempDir tmp;
  // A plain file stands where the folder should be, so Open fails even for root, which permission
  // bits would not stop.
  WriteFile(tmp.File("not-a-folder"), "x");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(SettingsStore::Open(tmp.File("not-a-folder")));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("memory only"), std::string::npos) << err;
  EXPECT_FALSE(SettingsStore::IsPersistent());
  SettingsStore::SetInt("UserCash", 9);
  SettingsStore::CommitFrame();
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 9);
  EXPECT_EQ(ReadFile(tmp.File("not-a-folder")), "x");
}

}  // namespace
