/*
 * Two parameterised suites start the game headless through RunGame and judge it from outside, by
 * exit status, printed output and the analytics file. FrontendScripts plays script files kept in
 * the source tree, while LevelLocks builds a short script for each row of its table. Both hand the
 * game a data folder from FreshDataDir, so that stored values left by another run cannot change
 * the result, and delete it at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/RunGame.h"

namespace {

namespace fs = std::filesystem;

// One automation script of tests/frontend/scripts, played by the real game on a fresh data
// folder as a player's taps and keys would, with what must show outside the game.
struct ScriptCase {
  const char* file;
  std::vector<std::string> inOutput;     // lines the run must print
  std::vector<std::string> inAnalytics;  // texts the analytics file must hold, exactly
  std::vector<std::string> needsScenes;  // scenes that later work fills; skipped without them
};

// The test library prints a failing parameter with this operator; without it a case would show up
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const ScriptCase& c) {
  return os << c.file;
}

// A file that can't be opened reads as an empty string, so a run that wrote no analytics shows up
// as missing events.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Clears the folder but does not create it. The process id keeps test processes that run side by
// side apart; within one process the name alone must be unique.
fs::path FreshDataDir(const std::string& name) {
  const fs::path d =
      fs::temp_directory_path() / ("busline-frontend-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(d);
  return d;
}

// Asks the game itself: a run of one frame in the scene must exit with 0. The run is given the
// data folder, so the caller has to clear that again before its real run.
bool SceneExists(const std::string& scene, const fs::path& data) {
  return bl::test::RunGame("--headless --data-dir '" + data.string() + "' --scene '" + scene +
                           "' --frames 1")
             .status == 0;
}

class FrontendScripts : public testing::TestWithParam<ScriptCase> {};

TEST_P(FrontendScripts, RunToTheirEnd) {
  const ScriptCase& c = GetParam();
  const fs::path script = fs::path(BUSLINE_SOURCE_DIR) / "tests/frontend/scripts" / c.file;
  ASSERT_TRUE(fs::exists(script)) << script;
  // The stem drops the extension, so level_ten.txt gets a folder ending in "-level_ten".
  const fs::path data = FreshDataDir(fs::path(c.file).stem().string());
  for (const std::string& scene : c.needsScenes)
    if (!SceneExists(scene, data)) GTEST_SKIP() << "no scene \"" << scene << "\" in this build yet";
  // The scene probes above used this same folder; clearing it again lets the script start from
  // nothing stored.
  fs::remove_all(data);
  const bl::test::GameRun r = bl::test::RunGame("--headless --data-dir '" + data.string() +
                                                "' --script '" + script.string() + "'");
  // Cases whose lists are empty rest on this exit status alone.
  EXPECT_EQ(r.status, 0) << r.output;
  for (const std::string& line : c.inOutput)
    EXPECT_NE(r.output.find(line), std::string::npos) << "missing \"" << line << "\" in\n"
                                                      << r.output;
  const std::string events = ReadAll(data / "analytics.jsonl");
  // The search includes the quotes around the value, so a text must match from end to end. The
  // leading and trailing spaces in the table therefore count: "Screen 1 Main Menu" without its
  // last space would not be found.
  for (const std::string& text : c.inAnalytics)
    EXPECT_NE(events.find("\"text\":\"" + text + "\""), std::string::npos)
        << "no event \"" << text << "\" in\n"
        << events;
  fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, FrontendScripts,
    testing::Values(
        ScriptCase{"rate_us_every_third.txt",
                   {"link = market://details?id="},
                   {"Screen 1 Main Menu "},
                   {}},
        ScriptCase{"exit_dialog.txt", {"quit = requested by the game"}, {}, {}},
        ScriptCase{"exit_over_rate_us.txt", {}, {}, {}},
        ScriptCase{
            "mode_buttons.txt",
            {},
            {"Screen 1 Main Menu ", "Screen 2 Mode Selection", " Screen 3 Mode 1 Level Selection ",
             " Screen 3 Mode 2 Level Selection ", " Screen 3 Mode 3 Level Selection "},
            {}},
        ScriptCase{
            "more_apps_and_rate_links.txt",
            {"link = market://details?id=", "link = market://search?q=pub:"},
            {},
            {}},
        ScriptCase{"two_presses.txt", {}, {}, {}}, ScriptCase{"level_ten.txt", {}, {}, {}},
        ScriptCase{"destruction_scene.txt", {}, {}, {"DestructionLevels"}},
        ScriptCase{"balloon_scene.txt", {}, {}, {"BalloonMode 2"}},
        ScriptCase{"wrong_mode.txt", {}, {}, {}}, ScriptCase{"cover.txt", {}, {}, {}},
        ScriptCase{"cover_after_level.txt", {}, {}, {}},
        ScriptCase{"the_road_into_a_level.txt", {}, {}, {}},
        ScriptCase{"environments.txt", {}, {}, {}}, ScriptCase{"level_list.txt", {}, {}, {}},
        ScriptCase{"keyboard_and_controller.txt", {}, {}, {}}, ScriptCase{"feed.txt", {}, {}, {}},
        ScriptCase{"menu_images.txt", {}, {}, {}}),
    [](const testing::TestParamInfo<ScriptCase>& i) {
      // Test names may not hold a dot, so the extension goes: exit_dialog.txt becomes exit_dialog.
      return fs::path(i.param.file).stem().string();
    });

// The locks of the level selection follow the stored open-level count of the mode.
struct LockCase {
  const char* name;
  int mode;
  int storedCount;  // < 0: nothing stored, the mode's default counts
  // How many of the ten levels must show no lock, counted from the first.
  int open;
};

class LevelLocks : public testing::TestWithParam<LockCase> {};

TEST_P(LevelLocks, FollowTheStoredCount) {
  const LockCase& c = GetParam();
  // The stored values come before the scene line, so the level selection opens with them already
  // in place.
  std::string script = "store set CurrentMode int " + std::to_string(c.mode) + "\n";
  // Zero is a stored count like any other and gets its line; only a negative one is left out. Mode
  // 3 with count 3 gives "store set totalLevels3 int 3".
  if (c.storedCount >= 0)
    script += "store set totalLevels" + std::to_string(c.mode) + " int " +
              std::to_string(c.storedCount) + "\n";
  script += "scene LevelSelection\n";
  // Locks count from 0, so with 3 open levels locks 0 to 2 must be off and 3 to 9 on.
  for (int k = 0; k < 10; ++k)
    script += "expect active locks:" + std::to_string(k) + (k < c.open ? " false\n" : " true\n");
  // The first open level takes a press; with none open, nothing on the screen stores a level.
  if (c.open > 0) script += "tap levls:0\nexpect active plzwait true\n";
  const fs::path data = FreshDataDir(std::string("locks-") + c.name);
  fs::create_directories(data);
  // The script lies beside the data folder, not in it, so the game's folder holds no test file; it
  // needs its own removal at the end.
  const fs::path file = data.string() + ".txt";
  // The unnamed stream closes at the end of this statement, so the script is fully written before
  // the game starts.
  std::ofstream(file) << script;
  const bl::test::GameRun r = bl::test::RunGame("--headless --data-dir '" + data.string() +
                                                "' --script '" + file.string() + "'");
  EXPECT_EQ(r.status, 0) << script << r.output;
  fs::remove_all(data);
  fs::remove(file);
}

// AllDone stores 11, one more than there are levels, and still expects just the ten locks to be
// off.
INSTANTIATE_TEST_SUITE_P(
    Counts, LevelLocks,
    testing::Values(LockCase{"FreshCareer", 1, -1, 10}, LockCase{"FreshDestruction", 2, -1, 10},
                    LockCase{"FreshBalloon", 3, -1, 1}, LockCase{"BalloonAfterTwo", 3, 3, 3},
                    LockCase{"NoneOpen", 1, 0, 0}, LockCase{"AllDone", 3, 11, 10}),
    [](const testing::TestParamInfo<LockCase>& i) { return i.param.name; });

}  // namespace
