/*
 * Runs the game binary headless once for each automation script and expects it to exit with status
 * 0. Each row of the suite pairs a script with the extra arguments it needs, and the script's file
 * name also supplies the test's name and part of its data folder's name.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "common/RunGame.h"

namespace {

// One automation script of tests/showroom/scripts, run by the game binary on a fresh data
// folder, as a player's taps would drive it.
struct ScriptRun {
  const char* file;
  // Appended to the command line unquoted, so it may hold several arguments or none.
  const char* extraArgs;
};

// GoogleTest uses this to print the parameter; without it a failure would show the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& os, const ScriptRun& r) {
  return os << r.file;
}

class ShowroomScripts : public testing::TestWithParam<ScriptRun> {};

TEST_P(ShowroomScripts, RunToTheirEnd) {
  namespace fs = std::filesystem;
  const fs::path script = fs::path(BUSLINE_SOURCE_DIR) / "tests/showroom/scripts" / GetParam().file;
  ASSERT_TRUE(fs::exists(script)) << script;
  // The process id and script name keep tests running side by side out of each other's data.
  const fs::path data =
      fs::temp_directory_path() / ("busline-showroom-" + std::to_string(::getpid()) + "-" +
                                   fs::path(GetParam().file).stem().string());
  // Process ids are reused, so a folder left by an earlier run could otherwise bring in old
  // progress.
  fs::remove_all(data);
  const bl::test::GameRun r =
      bl::test::RunGame("--headless --data-dir '" + data.string() + "' --script '" +
                            script.string() + "' " + GetParam().extraArgs,
                        "SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(r.status, 0) << r.output;
  fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ShowroomScripts,
    testing::Values(ScriptRun{"fresh_view.txt", "--ads ready"},
                    ScriptRun{"buy_exact_price.txt", ""}, ScriptRun{"not_enough_cash.txt", ""},
                    ScriptRun{"select_locked.txt", ""}, ScriptRun{"select_into_level.txt", ""},
                    ScriptRun{"video_cash.txt", "--ads ready"},
                    ScriptRun{"video_after_leaving.txt", "--ads ready"},
                    ScriptRun{"no_video.txt", "--ads never"}, ScriptRun{"arrows.txt", ""},
                    ScriptRun{"back.txt", ""}, ScriptRun{"select_owned.txt", ""},
                    ScriptRun{"freemode_pause.txt", ""}),
    [](const testing::TestParamInfo<ScriptRun>& i) {
      // GoogleTest accepts only letters, digits and underscores here, so "fresh_view.txt" must
      // lose its extension.
      return std::filesystem::path(i.param.file).stem().string();
    });

}  // namespace
