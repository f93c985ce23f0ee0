/*
 * Checks the conversion between stored numbers and game modes in both directions: 1 to 3 give a
 * mode and return unchanged, while 0, 4 and -1 give none.
 */
#include <gtest/gtest.h>

#include <optional>

#include "gameplay/GameMode.h"

namespace {

TEST(GameModeTest, StoredNumbersNameTheirModesAndNothingElse) {
  struct Case {
    int number;
    std::optional<GameMode> mode;
  };
  const Case cases[] = {{1, GameMode::Career}, {2, GameMode::Destruction}, {3, GameMode::Balloon},
                        {0, std::nullopt},     {4, std::nullopt},          {-1, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(ModeFromNumber(c.number), c.mode);
    if (c.mode) {
      EXPECT_EQ(ModeNumber(*c.mode), c.number) << "the number round-trips";
    }
  }
}

}  // namespace
