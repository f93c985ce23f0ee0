/*
 * Runs the game binary headless on a script file and takes its exit status as the verdict, with
 * the game's output shown on failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/RunGame.h"

namespace {

// The game binary, as a player or a bug report would run it.
TEST(CareerScripts, TheAutopilotDrivesLevel1ToItsEndInTheShippedGame) {
  // The process id keeps test runs going on side by side out of each other's data directory, and
  // each test has its own prefix.
  const std::string data =
      (std::filesystem::temp_directory_path() / ("busline-e2e-" + std::to_string(::getpid())))
          .string();
  const std::string script =
      std::string(BUSLINE_SOURCE_DIR) + "/tests/e2e/scripts/autopilot_level1.txt";
  const bl::test::GameRun r =
      bl::test::RunGame("--headless --data-dir '" + data + "' --script '" + script + "'");
  // Removed before the status is looked at, so a failing run leaves no directory either.
  std::filesystem::remove_all(data);
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST(CareerScripts, AppBackgroundPausesLevel1AndItStaysPausedWhenTheAppComesBack) {
  const std::string data =
      (std::filesystem::temp_directory_path() / ("busline-bg-" + std::to_string(::getpid())))
          .string();
  const std::string script =
      std::string(BUSLINE_SOURCE_DIR) + "/tests/e2e/scripts/app_background.txt";
  const bl::test::GameRun r =
      bl::test::RunGame("--headless --data-dir '" + data + "' --script '" + script + "'");
  std::filesystem::remove_all(data);
  EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
