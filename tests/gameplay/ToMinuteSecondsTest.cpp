/*
 * Checks the text that GameplayScript::ToMinuteSeconds makes of a time in seconds, first over a
 * table of ordinary and negative values and then for values that do not fit an integer.
 */
#include <gtest/gtest.h>

#include <limits>

#include "gameplay/GameplayScript.h"

namespace {

struct Case {
  float seconds;
  const char* text;
};

class ToMinuteSeconds : public testing::TestWithParam<Case> {};

TEST_P(ToMinuteSeconds, FormatsTruncatedMinutesAndSeconds) {
  EXPECT_EQ(GameplayScript::ToMinuteSeconds(GetParam().seconds), GetParam().text)
      << "for " << GetParam().seconds;
}

// Fractions are cut off, never rounded: 59.99 stays "0 : 59". For 125.7 there are 2 whole minutes
// and 5 seconds left, padded to "05". For -65 the minutes are -1 and the remainder -5, and the
// padding zero goes before the sign, giving "0-5".
INSTANTIATE_TEST_SUITE_P(
    Examples, ToMinuteSeconds,
    testing::Values(Case{125.7f, "2 : 05"}, Case{600.0f, "10 : 00"}, Case{59.99f, "0 : 59"},
                    Case{0.0f, "0 : 00"}, Case{0.99f, "0 : 00"}, Case{-0.99f, "0 : 00"},
                    Case{89.98f, "1 : 29"}, Case{9.5f, "0 : 09"}, Case{10.0f, "0 : 10"},
                    Case{60.0f, "1 : 00"}, Case{3599.0f, "59 : 59"}, Case{6000.0f, "100 : 00"},
                    // Below zero the remainder keeps the sign and is never above 9.
                    Case{-5.0f, "0 : 0-5"}, Case{-65.0f, "-1 : 0-5"}));

TEST(ToMinuteSecondsRobustness, NonFiniteAndHugeValuesGiveText) {
  EXPECT_EQ(GameplayScript::ToMinuteSeconds(std::numeric_limits<float>::quiet_NaN()), "0 : 00");
  EXPECT_EQ(GameplayScript::ToMinuteSeconds(std::numeric_limits<float>::infinity()), "0 : 00");
  // Finite, but far beyond any int, so only the presence of some text is required and not its
  // digits.
  EXPECT_FALSE(GameplayScript::ToMinuteSeconds(1e30f).empty());
}

}  // namespace
