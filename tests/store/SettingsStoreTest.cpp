/*
 * Checks what the settings store gives its callers: typed values come back exactly, keys match
 * exactly, and commits write only what changed to a file that can be reopened. The value tests run
 * twice, once on the store in memory alone and once after a save, close, reset and reopen, so a
 * value spoiled by the file fails only in the second run. The file tests work on folders directly
 * and cover making them, switching between them, counting pending writes, leaving no file in
 * memory mode and keeping the log from growing.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "store/StoreTestUtil.h"

using namespace bl;
using namespace bl::test;

namespace {

// Whether the values under test have been through the file (saved, closed, reopened).
enum class Backing { Memory, File };

void PrintTo(Backing b, std::ostream* os) {
  *os << (b == Backing::Memory ? "Memory" : "File");
}

// Runs each test once per Backing. A test calls Write first and then reads, and it may call Write
// many times, since each call starts over with an empty store and a new folder.
class TypedValueTest : public StoreTest, public ::testing::WithParamInterface<Backing> {
 protected:
  // Starts an empty store, applies the writes, then (for File) saves, closes and reopens
  // before the test reads.
  void Write(const std::function<void()>& writes) {
    // This has to come before the next line: assigning dir_ destroys the TempDir that the store
    // was using for the case before.
    SettingsStore::ResetForTests();
    dir_ = std::make_unique<TempDir>();
    if (GetParam() == Backing::File) {
      ASSERT_TRUE(SettingsStore::Open(dir_->path()));
    }
    writes();
    if (GetParam() == Backing::File) {
      SettingsStore::CommitFrame();
      SettingsStore::Close();
      // Values stay readable after Close, so without this reset the reads could be answered from
      // memory and would prove nothing about the file.
      SettingsStore::ResetForTests();
      ASSERT_TRUE(SettingsStore::Open(dir_->path()));
    }
  }
  // Kept as a member so that the folder outlives Write and is still there while the test reads.
  std::unique_ptr<TempDir> dir_;
};

// One row of the table: writes runs first, then key is read as both types. No case writes -7 or
// -7.5f, so getting one of them back means that there was no value of that type.
struct TypedCase {
  const char* name;
  std::function<void()> writes;
  std::string key;
  bool has;
  int intRead;      // GetInt(key, -7)
  float floatRead;  // GetFloat(key, -7.5f)
};

TEST_P(TypedValueTest, IntAndFloatKeysStayApartAndExact) {
  const std::vector<TypedCase> cases = {
      {"int read as float gives the default", [] { SettingsStore::SetInt("a", 42); }, "a", true, 42,
       -7.5f},
      {"float read as int gives the default", [] { SettingsStore::SetFloat("b", 2.5f); }, "b", true,
       -7, 2.5f},
      {"a float write replaces an int",
       [] {
         SettingsStore::SetInt("c", 3);
         SettingsStore::SetFloat("c", 0.25f);
       },
       "c", true, -7, 0.25f},
      {"an int write replaces a float",
       [] {
         SettingsStore::SetFloat("d", 0.25f);
         SettingsStore::SetInt("d", 3);
       },
       "d", true, 3, -7.5f},
      {"the last write wins",
       [] {
         SettingsStore::SetInt("e", 1);
         SettingsStore::SetInt("e", 2);
       },
       "e", true, 2, -7.5f},
      {"int minimum", [] { SettingsStore::SetInt("f", INT_MIN); }, "f", true, INT_MIN, -7.5f},
      {"int maximum", [] { SettingsStore::SetInt("g", INT_MAX); }, "g", true, INT_MAX, -7.5f},
      {"a zero is a value, not an absent key", [] { SettingsStore::SetInt("h", 0); }, "h", true, 0,
       -7.5f},
      {"absent key", [] { SettingsStore::SetInt("UserCash", 5); }, "missing", false, -7, -7.5f},
      {"keys are case-sensitive", [] { SettingsStore::SetInt("UserCash", 5); }, "usercash", false,
       -7, -7.5f},
      {"keys match exactly", [] { SettingsStore::SetInt("UserCash", 5); }, "UserCash ", false, -7,
       -7.5f},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.writes);
    EXPECT_EQ(SettingsStore::HasKey(c.key), c.has);
    EXPECT_EQ(SettingsStore::GetInt(c.key, -7), c.intRead);
    EXPECT_EQ(SettingsStore::GetFloat(c.key, -7.5f), c.floatRead);
  }
}

TEST_P(TypedValueTest, FloatsKeepTheirExactBits) {
  // These are values that a detour through short decimal text or an integer could alter. 16777217
  // is 2^24 + 1, which a float cannot hold, so that literal is already 16777216.0f when it is
  // stored, and that is the value expected back.
  const std::vector<float> values = {0.1f,
                                     -0.0f,
                                     1e-40f,  // subnormal
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     16777217.0f,
                                     -12.345678f};
  Write([&] {
    for (size_t i = 0; i < values.size(); ++i)
      SettingsStore::SetFloat("f" + std::to_string(i), values[i]);
    SettingsStore::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  });
  for (size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(values[i]);
    // The bits are compared because == takes -0.0f and 0.0f as equal, so a lost sign would go
    // unnoticed.
    EXPECT_EQ(std::bit_cast<uint32_t>(SettingsStore::GetFloat("f" + std::to_string(i), 99.0f)),
              std::bit_cast<uint32_t>(values[i]));
  }
  // A NaN equals nothing, itself included, so it is tested apart, and only for still being a NaN.
  EXPECT_TRUE(std::isnan(SettingsStore::GetFloat("nan", 0.0f)));
}

TEST_P(TypedValueTest, AnyTextIsAKey) {
  // The key with a zero byte needs its length spelled out, as the plain literal would stop at the
  // zero and become "a". The key with the quote would break a statement that had keys pasted into
  // its SQL.
  const std::vector<std::string> keys = {
      "",
      "K\xc3\xa4se",
      std::string("a\0b", 3),
      std::string(1000, 'x'),
      "'); DROP TABLE settings; --",
      "Bus3Status",
  };
  Write([&] {
    // Each key gets its own number, 100 plus its index, so two keys taken for one another would
    // show up as a wrong value.
    for (size_t i = 0; i < keys.size(); ++i)
      SettingsStore::SetInt(keys[i], static_cast<int>(i) + 100);
  });
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SettingsStore::GetInt(keys[i], -1), static_cast<int>(i) + 100);
  }
  // "a\0b" is not "a".
  EXPECT_FALSE(SettingsStore::HasKey("a"));
}

INSTANTIATE_TEST_SUITE_P(Backings, TypedValueTest,
                         ::testing::Values(Backing::Memory, Backing::File), [](const auto& info) {
                           return info.param == Backing::Memory ? "Memory" : "File";
                         });

using SettingsFileTest = StoreTest;

TEST_F(SettingsFileTest, OpenMakesTheFolderAndCloseFoldsTheLogIn) {
  TempDir tmp;
  // None of these three nested folders exists yet, so Open has to make the whole path.
  const std::string dir = tmp.File("a/b/c");
  ASSERT_TRUE(SettingsStore::Open(dir));
  EXPECT_TRUE(SettingsStore::IsPersistent());
  SettingsStore::SetInt("UserCash", 1500);
  SettingsStore::CommitFrame();
  EXPECT_TRUE(fs::exists(dir + "/settings.db"));
  SettingsStore::Close();
  // With the log gone, the value read after the reopen below must come from settings.db itself.
  EXPECT_FALSE(fs::exists(dir + "/settings.db-wal"));
  // Still readable after closing.
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 1500);

  SettingsStore::ResetForTests();
  ASSERT_TRUE(SettingsStore::Open(dir));
  EXPECT_EQ(SettingsStore::GetInt("UserCash", 0), 1500);
}

TEST_F(SettingsFileTest, OpeningAnotherFolderShowsOnlyItsValues) {
  TempDir one, two;
  ASSERT_TRUE(SettingsStore::Open(one.path()));
  SettingsStore::SetInt("only-in-one", 1);
  SettingsStore::CommitFrame();
  ASSERT_TRUE(SettingsStore::Open(two.path()));
  EXPECT_FALSE(SettingsStore::HasKey("only-in-one"));
  // This value is not committed by hand, so finding it at the end shows that opening another
  // folder saves what is still pending.
  SettingsStore::SetInt("only-in-two", 2);
  ASSERT_TRUE(SettingsStore::Open(one.path()));  // closes two, saving its value
  EXPECT_EQ(SettingsStore::GetInt("only-in-one", 0), 1);
  EXPECT_FALSE(SettingsStore::HasKey("only-in-two"));
  ASSERT_TRUE(SettingsStore::Open(two.path()));
  EXPECT_EQ(SettingsStore::GetInt("only-in-two", 0), 2);
}

TEST_F(SettingsFileTest, AFrameWritesOnlyWhatChanged) {
  TempDir tmp;
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  SettingsStore::SetInt("a", 1);
  SettingsStore::SetFloat("b", 2.0f);
  SettingsStore::SetInt("a", 5);  // the same key twice in a frame is one write
  EXPECT_EQ(SettingsStore::PendingCount(), 2);
  SettingsStore::CommitFrame();
  EXPECT_EQ(SettingsStore::PendingCount(), 0);
  // Setting a key to the value and type it already has is no change, so nothing becomes pending.
  SettingsStore::SetInt("a", 5);
  SettingsStore::SetFloat("b", 2.0f);
  EXPECT_EQ(SettingsStore::PendingCount(), 0);
  SettingsStore::SetFloat("a", 5.0f);  // same number, other type: a change
  EXPECT_EQ(SettingsStore::PendingCount(), 1);
}

TEST_F(SettingsFileTest, InMemoryStoreNeverMakesAFile) {
  TempDir tmp;
  const fs::path cwd = fs::current_path();
  // The working folder is moved to an empty one, so that a file made under a relative path would
  // land where the test looks. It belongs to the whole process, so it is put back at the end, or
  // later tests would run in the wrong place.
  fs::current_path(tmp.path());
  SettingsStore::OpenInMemory();
  EXPECT_FALSE(SettingsStore::IsPersistent());
  SettingsStore::SetInt("a", 1);
  SettingsStore::CommitFrame();
  SettingsStore::Checkpoint();
  SettingsStore::Close();
  EXPECT_EQ(SettingsStore::GetInt("a", 0), 1);
  EXPECT_TRUE(fs::is_empty(tmp.path()));
  fs::current_path(cwd);
}

// The bus speed is written every frame; without checkpoints off the frame path the log would
// grow for as long as the player drives.
TEST_F(SettingsFileTest, TheLogDoesNotGrowWithoutBound) {
  TempDir tmp;
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  const std::string wal = tmp.File("settings.db-wal");
  for (int i = 0; i < 1500; ++i) {
    SettingsStore::SetFloat("BusSpeed", static_cast<float>(i));
    SettingsStore::CommitFrame();
  }
  // Checkpoints run in the background, so the size is taken only once none is still at work on the
  // log.
  SettingsStore::WaitForCheckpointForTests();
  const auto before = fs::file_size(wal);
  // After a full checkpoint the next commit starts the log over from its beginning. The
  // first run reached at least a checkpoint's worth of pages before any checkpoint could
  // start the log over; fewer commits than that now must fit in the same file, however the
  // background checkpoints of the first run fell.
  for (int i = 0; i < 900; ++i) {
    // Each value differs from the one before it, as an unchanged value would add nothing to the
    // log. The last has i = 899, hence the -899 expected below.
    SettingsStore::SetFloat("BusSpeed", static_cast<float>(-i));
    SettingsStore::CommitFrame();
  }
  EXPECT_LE(fs::file_size(wal), before);
  EXPECT_EQ(SettingsStore::GetFloat("BusSpeed", 1.0f), -899.0f);
  SettingsStore::Close();
  // Reset and reopened, the store has to get the value from disk, which shows that the last commit
  // survived the log being started over.
  SettingsStore::ResetForTests();
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  EXPECT_EQ(SettingsStore::GetFloat("BusSpeed", 1.0f), -899.0f);
}

}  // namespace
