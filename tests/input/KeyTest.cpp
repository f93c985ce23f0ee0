/*
 * Checks the lookup between key names and keys in both directions, KeyFromName for text to key and
 * KeyName for key to text. The first test pins names to fixed numeric codes, the second sends
 * generated names there and back, and the third covers case, aliases and input that must be
 * refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Key.h"

using namespace bl;

namespace {

TEST(KeyNames, ScriptNamesMapToTheKeyCodesTheGameStores) {
  // Stored key fields and scripts both rely on these.
  const struct {
    const char* name;
    Key key;
    int code;
  } cases[] = {
      {"Return", Key::Return, 13},
      {"Escape", Key::Escape, 27},
      {"C", Key::C, 99},
      {"Space", Key::Space, 32},
      {"7", Key::Digit7, '7'},
      {"Up", Key::Up, 273},
      {"Left", Key::Left, 276},
      {"F11", Key::F11, 292},
      {"F1", Key::F1, 282},
      {"LeftControl", Key::LeftControl, 306},
      {"RightControl", Key::RightControl, 305},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(KeyFromName(c.name), c.key);
    EXPECT_EQ(static_cast<int>(c.key), c.code);
    EXPECT_EQ(KeyName(c.key), c.name);
  }
}

TEST(KeyNames, EveryLetterDigitAndFunctionKeyRoundTrips) {
  std::string names;
  for (char c = 'A'; c <= 'Z'; ++c) names += std::string(1, c) + " ";
  for (char c = '0'; c <= '9'; ++c) names += std::string(1, c) + " ";
  for (int f = 1; f <= 12; ++f) names += "F" + std::to_string(f) + " ";
  // Cuts the list at its spaces. The last name needs its trailing space too, since the loop ends
  // when no further space is found and would otherwise skip F12.
  for (size_t at = 0, end; (end = names.find(' ', at)) != std::string::npos; at = end + 1) {
    const std::string name = names.substr(at, end - at);
    const auto key = KeyFromName(name);
    // Stops the test before *key would be read from an empty result.
    ASSERT_TRUE(key) << name;
    EXPECT_EQ(KeyName(*key), name);
  }
}

TEST(KeyNames, MatchingIgnoresCaseAcceptsAliasesAndRejectsTheRest) {
  EXPECT_EQ(KeyFromName("escape"), Key::Escape);
  EXPECT_EQ(KeyFromName("RETURN"), Key::Return);
  EXPECT_EQ(KeyFromName("c"), Key::C);
  EXPECT_EQ(KeyFromName("f11"), Key::F11);
  EXPECT_EQ(KeyFromName("Enter"), Key::Return);
  EXPECT_EQ(KeyFromName("Back"), Key::Escape);
  for (const char* bad : {"", "Foo", "F13", "F0", "Esc ape", "AB", "-"})
    EXPECT_FALSE(KeyFromName(bad)) << bad;
  EXPECT_EQ(KeyName(Key::None), "");
  EXPECT_EQ(KeyName(static_cast<Key>(400)), "");
}

}  // namespace
