/*
 * Runs the game binary headless on each named input script and passes when it exits with status 0;
 * otherwise the run's captured output becomes the failure message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/RunGame.h"

namespace {

class DestructionScripts : public testing::TestWithParam<const char*> {};

// The game binary, as a player or a bug report would run it.
TEST_P(DestructionScripts, RunToTheirEndInTheShippedGame) {
  // The process id keeps test processes that run at the same time out of each other's data
  // directory.
  const std::string data = (std::filesystem::temp_directory_path() /
                            ("busline-destruction-" + std::to_string(::getpid())))
                               .string();
  const std::string script =
      std::string(BUSLINE_SOURCE_DIR) + "/tests/e2e/scripts/" + GetParam() + ".txt";
  const bl::test::GameRun r =
      bl::test::RunGame("--headless --data-dir '" + data + "' --script '" + script + "'");
  // Removed before the status check, so a failed run leaves no directory either.
  std::filesystem::remove_all(data);
  EXPECT_EQ(r.status, 0) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Scripts, DestructionScripts,
                         testing::Values("autopilot_destruction", "destruction_from_the_menu"),
                         [](const testing::TestParamInfo<const char*>& i) {
                           return std::string(i.param);
                         });

}  // namespace
