/*
 * Checks what the script's store commands print for set, defaulted and unknown keys. Run parses
 * and executes a text and returns its output, while the store keeps its values between runs in one
 * test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "common/SceneFixture.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"
#include "platform/store/SettingsStore.h"

using namespace bl;
using namespace bl::app;

namespace {

class StoreGet : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    SettingsStore::ResetForTests();
    // The table gives Lives an int default and Volume a float one. Score is left out on purpose,
    // to be read as an unknown key.
    KeyTable t;
    t.Add("Lives", KeyDefault::Int(3));
    t.Add("Volume", KeyDefault::Float(0.75f));
    SettingsStore::SetKeyTable(std::move(t));
    Load("Yard", [](Scene&) {});
  }
  void TearDown() override {
    SettingsStore::SetKeyTable({});
    SettingsStore::ResetForTests();
    SceneFixture::TearDown();
  }
  std::string Run(const std::string& text) {
    const ParsedScript s = ParseScript(text);
    EXPECT_TRUE(s.error.empty()) << s.error;
    std::ostringstream out, err;
    AutomationHooks h;
    h.frame = [](float) {};
    ScriptRunner r(std::move(h), 1.0f / 60.0f, out, err);
    EXPECT_EQ(r.Run(s), 0) << err.str();
    return out.str();
  }
};

// Lives reads as 3 through either type, but Volume's 0.75 reads as 0 through int.
TEST_F(StoreGet, ReadsWithTheHandedInDefaultsAndZeroForOtherKeys) {
  EXPECT_EQ(Run("store get Lives int\nstore get Lives float\nstore get Volume float\n"
                "store get Volume int\nstore get Score int\nstore get Score float\n"),
            "Lives = 3\nLives = 3\nVolume = 0.75\nVolume = 0\nScore = 0\nScore = 0\n");
  EXPECT_EQ(Run("store set Lives int 7\nstore get Lives int\n"), "Lives = 7\n");
}

}  // namespace
