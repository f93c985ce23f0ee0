#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/RunGame.h"

namespace {

// The game binary, as a player or a bug report would run it.
TEST(BalloonScripts, TheAutopilotPlaysLevelsOneAndTwoFromTheLevelSelection) {
  const std::string data =
      (std::filesystem::temp_directory_path() / ("busline-balloon-" + std::to_string(::getpid())))
          .string();
  const std::string script =
      std::string(BUSLINE_SOURCE_DIR) + "/tests/e2e/scripts/balloon_road.txt";
  const bl::test::GameRun r =
      bl::test::RunGame("--headless --data-dir '" + data + "' --script '" + script + "'");
  std::filesystem::remove_all(data);
  EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
