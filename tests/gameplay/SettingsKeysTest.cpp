/*
 * Pins down the names of the settings keys and the default that belongs to each. The first test
 * checks the functions that build keys from a number, the second looks up literal key names in the
 * table, and the third checks that the named constants and the table agree. Literal names matter
 * because a renamed key would no longer find values that players have already stored.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gameplay/SettingsKeys.h"
#include "platform/store/KeyTable.h"

using namespace bl;

namespace {

// The bus key has its number in the middle, and bus 12 shows that a number of two digits goes in
// whole.
TEST(SettingsKeysTest, BuiltKeysJoinPrefixAndNumber) {
  EXPECT_EQ(keys::CurrentLevelKey(1), "CurrentLevel1");
  EXPECT_EQ(keys::CurrentLevelKey(2), "CurrentLevel2");
  EXPECT_EQ(keys::TotalLevelsKey(3), "totalLevels3");
  EXPECT_EQ(keys::BusStatusKey(3), "Bus3Status");
  EXPECT_EQ(keys::BusStatusKey(12), "Bus12Status");
}

TEST(SettingsKeysTest, EveryKeyHasItsTypeAndDefault) {
  // An expected nullopt means that the table must not know the key at all, which differs from a
  // key whose default is 0.
  struct Case {
    std::string key;
    std::optional<KeyDefault> expected;
  };
  // Lookup goes by the exact name: "usercash" is not "UserCash". "CurrentLevel" is a key even
  // without a number, while "totalLevels" is not.
  const std::vector<Case> cases = {
      {"UserCash", KeyDefault::Int(0)},
      {"CurrentMode", KeyDefault::Int(1)},
      {"CurrentLevel", KeyDefault::Int(1)},
      {"CurrentLevel1", KeyDefault::Int(1)},
      {"CurrentLevel2", KeyDefault::Int(1)},
      {"CurrentLevel3", KeyDefault::Int(1)},
      // All ten Career and Destruction levels are open from the first run, one Balloon level.
      {"totalLevels1", KeyDefault::Int(10)},
      {"totalLevels2", KeyDefault::Int(10)},
      {"totalLevels3", KeyDefault::Int(1)},
      {"SelectedBus", KeyDefault::Int(1)},
      {"Bus2Status", KeyDefault::Int(0)},
      {"Bus3Status", KeyDefault::Int(0)},
      {"Bus4Status", KeyDefault::Int(0)},
      {"ModeSelection", KeyDefault::Int(0)},
      {"Controls", KeyDefault::Int(1)},
      {"tiltEnabled", KeyDefault::Int(0)},
      {"VehicleSelected", KeyDefault::Int(0)},
      {"ShowRateDialog", KeyDefault::Int(1)},
      {"AlreadyRated", KeyDefault::Int(0)},
      {"BusSpeed", KeyDefault::Float(0.0f)},
      // Bus 1 is always owned and has no key; no mode beyond 3 and no level 0 key.
      {"Bus1Status", std::nullopt},
      {"Bus5Status", std::nullopt},
      {"totalLevels4", std::nullopt},
      {"CurrentLevel0", std::nullopt},
      {"totalLevels", std::nullopt},
      {"usercash", std::nullopt},
      {"", std::nullopt},
  };
  const KeyTable table = keys::Table();
  for (const Case& c : cases) {
    // Adds the key to a failure message, since every row is checked by the same line.
    SCOPED_TRACE(c.key);
    EXPECT_EQ(table.Find(c.key), c.expected);
  }
}

TEST(SettingsKeysTest, NamedDefaultsAgreeWithTheTable) {
  const KeyTable table = keys::Table();
  // Code that reads the store passes the named default itself, as ProgressTest does, so a
  // difference from the table would give two answers for one missing key.
  for (int mode = 1; mode <= 3; ++mode) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(table.Find(keys::TotalLevelsKey(mode)),
              KeyDefault::Int(keys::TotalLevelsDefault(mode)));
    EXPECT_EQ(table.Find(keys::CurrentLevelKey(mode)), KeyDefault::Int(keys::CurrentLevelDefault));
  }
  // For a mode outside 1 to 3 the function still returns a number, 0, while the table has no such
  // key.
  EXPECT_EQ(keys::TotalLevelsDefault(4), 0);
  // The owned bus needs no stored status, so even a correctly built name for it must not be found.
  EXPECT_EQ(table.Find(keys::BusStatusKey(keys::AlwaysOwnedBus)), std::nullopt);
  EXPECT_EQ(table.Find(keys::TiltEnabled), KeyDefault::Int(keys::TiltEnabledDefault));
  EXPECT_EQ(table.Find(keys::BusSpeed), KeyDefault::Float(keys::BusSpeedDefault));
}

}  // namespace
