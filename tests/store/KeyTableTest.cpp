/*
 * Checks how a table of keys and defaults answers lookups, and how the settings store uses the
 * table handed to it. Defaults are found by exact key and kept apart from stored values, while
 * in-memory keys can be set and read but add nothing to the pending writes. The table outlives a
 * reset of the store, so the tests that hand one in finish by handing in an empty one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/store/KeyTable.h"
#include "platform/store/SettingsStore.h"
#include "store/StoreTestUtil.h"

namespace bl::test {
namespace {

// A game of its own: two keys of each type.
KeyTable SmallTable() {
  KeyTable t;
  t.Add("Lives", KeyDefault::Int(3));
  t.Add("Level2Open", KeyDefault::Int(0));
  t.Add("Volume", KeyDefault::Float(0.8f));
  // Adding Lives again replaces 3 with 5 and makes no second entry, so the table ends with three
  // keys.
  t.Add("Lives", KeyDefault::Int(5));  // the later entry wins
  return t;
}

TEST(KeyTableTest, FindsExactlyItsKeys) {
  const KeyTable t = SmallTable();
  EXPECT_EQ(t.size(), 3u);
  struct Case {
    const char* key;
    std::optional<KeyDefault> expected;
  };
  const std::vector<Case> cases = {
      {"Lives", KeyDefault::Int(5)},
      {"Level2Open", KeyDefault::Int(0)},
      {"Volume", KeyDefault::Float(0.8f)},
      {"lives", std::nullopt},
      {"Level2", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(t.Find(c.key), c.expected);
  }
}

using KeyTableStoreTest = StoreTest;

TEST_F(KeyTableStoreTest, TheHandedInTableGivesTheDefaultsUntilReplaced) {
  EXPECT_EQ(SettingsStore::DefaultFor("Lives"), std::nullopt) << "no table handed in yet";
  SettingsStore::SetKeyTable(SmallTable());
  EXPECT_EQ(SettingsStore::DefaultFor("Volume"), KeyDefault::Float(0.8f));
  // Values come and go; the game's table stays.
  SettingsStore::SetInt("Lives", 1);
  // Neither the reset nor the open and close may touch the table: the default found afterwards is
  // the 5 from SmallTable, not the 1 just set.
  SettingsStore::ResetForTests();
  TempDir tmp;
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  SettingsStore::Close();
  EXPECT_EQ(SettingsStore::DefaultFor("Lives"), KeyDefault::Int(5));
  EXPECT_FALSE(SettingsStore::HasKey("Lives")) << "a default is not a stored value";
  SettingsStore::SetKeyTable({});
  EXPECT_EQ(SettingsStore::DefaultFor("Lives"), std::nullopt);
}

TEST_F(KeyTableStoreTest, InMemoryKeysAreReadBackButNeverWritten) {
  KeyTable t = SmallTable();
  t.AddInMemory("Speed", KeyDefault::Float(0.0f));
  EXPECT_TRUE(t.IsInMemory("Speed"));
  EXPECT_FALSE(t.IsInMemory("Lives"));
  EXPECT_EQ(t.Find("Speed"), KeyDefault::Float(0.0f));
  SettingsStore::SetKeyTable(t);
  TempDir tmp;
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  for (int step = 1; step <= 100; ++step) {
    // Each step sets a new value, so an ordinary key would be pending here. The last one is 0.25 *
    // 100 = 25.
    SettingsStore::SetFloat("Speed", 0.25f * static_cast<float>(step));
    EXPECT_EQ(SettingsStore::PendingCount(), 0) << "nothing to write at step " << step;
    SettingsStore::CommitFrame();
  }
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("Speed", -1.0f), 25.0f) << "the live value";
  SettingsStore::SetInt("Lives", 2);
  EXPECT_EQ(SettingsStore::PendingCount(), 1) << "the game's other keys are saved as before";
  SettingsStore::Close();
  ASSERT_TRUE(SettingsStore::Open(tmp.path()));
  EXPECT_EQ(SettingsStore::GetInt("Lives", 0), 2);
  EXPECT_FALSE(SettingsStore::HasKey("Speed")) << "a new run starts from the default";
  SettingsStore::Close();
  SettingsStore::SetKeyTable({});
}

}  // namespace
}  // namespace bl::test
