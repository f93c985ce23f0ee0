// The game binary as a user and the test scripts meet it: exit statuses and messages.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "common/RunGame.h"

#include <sys/wait.h>

namespace {

using namespace bl;
namespace fs = std::filesystem;

using test::RunGame;

// Gives each test its own directory, named after the process id and the test, so test processes
// running side by side do not share files. It is cleared before the test as well as after, in case
// an earlier run left something behind.
class Binary : public testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir =
        fs::temp_directory_path() / ("busline-bin-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Each call overwrites the same file, so a script has to be run before the next one is written.
  std::string Script(const std::string& text) {
    const fs::path f = dir / "script.txt";
    std::ofstream(f) << text;
    return f.string();
  }
  // Runs within one test share this data directory, so a later run sees what an earlier one
  // stored.
  std::string Headless() { return "--headless --data-dir '" + (dir / "data").string() + "'"; }
};

TEST_F(Binary, HelpAndBadOptions) {
  bl::test::GameRun r = RunGame("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find("--headless"), std::string::npos);
  r = RunGame("--frames soon");
  // Status 2 is for a run that could not begin, here because "soon" is not a number.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("--frames needs a whole number"), std::string::npos) << r.output;
}

TEST_F(Binary, UnknownSceneIsAClearErrorNotACrash) {
  bl::test::GameRun r = RunGame(Headless() + " --scene Atlantis --frames 1");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("unknown scene \"Atlantis\""), std::string::npos) << r.output;
}

TEST_F(Binary, FailingScriptPrintsItsLineAndExits1) {
  bl::test::GameRun r = RunGame(Headless() + " --script '" +
                                Script("frames 2\nexpect scene Nowhere\nframes 1\n") + "'");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("script line 2: expect scene Nowhere"), std::string::npos) << r.output;
}

TEST_F(Binary, MalformedScriptExits2BeforeAnythingRuns) {
  bl::test::GameRun r = RunGame(Headless() + " --script '" +
                                Script("store set UserCash int 500\nframes two\n") + "'");
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("line 2"), std::string::npos) << r.output;
  // The first line never ran: the store was not even created with the value.
  r = RunGame(Headless() + " --script '" + Script("expect store UserCash int 0\n") + "'");
  // Both runs use the same store, so had the first line of the bad script run, this one would find
  // 500 instead of 0 and fail.
  EXPECT_EQ(r.status, 0) << r.output;
}

// SIGTERM and Ctrl-C once set a flag that a script run never read: it ran on to its end.
TEST_F(Binary, ATerminatedScriptStopsAndSaysWhere) {
  // The signal goes once the game says it has passed line 2 (a sanitizer build on a busy machine
  // can take seconds to get there); a game that ignores it is killed 20 s later.
  const std::string out = (dir / "terminated.txt").string();
  const std::string cmd =
      "('" + std::string(BUSLINE_BINARY) + "' " + Headless() + " --script '" +
      Script("frames 1\nstore get UserCash int\nframes 100000000\n") + "' >'" + out +
      "' 2>&1 & pid=$!; i=0; until grep -q 'UserCash = ' '" + out +
      "' || [ $i -ge 1200 ]; do sleep 0.05; i=$((i+1)); done; kill -TERM $pid; "
      "(sleep 20; kill -KILL $pid) >/dev/null 2>&1 & killer=$!; wait $pid; st=$?; "
      "kill $killer 2>/dev/null; exit $st)";
  const auto start = std::chrono::steady_clock::now();
  const int st = std::system(cmd.c_str());
  const auto took = std::chrono::steady_clock::now() - start;
  std::ifstream in(out);
  const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_NE(output.find("UserCash = "), std::string::npos) << "never reached line 2\n" << output;
  // The shell reports a process ended by a signal as 128 plus its number, 143 for SIGTERM and 137
  // for SIGKILL, so status 1 shows that the game handled the signal and left by itself.
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1)
      << "ended by the signal it was sent, as a stopped script (exit 1), not the later kill\n"
      << output;
  EXPECT_LT(took, std::chrono::seconds(60));
  EXPECT_NE(output.find("script line 3: frames 100000000\n  stopped"), std::string::npos) << output;
}

// Two separate processes, so the value can only reach the second one through the data directory.
TEST_F(Binary, StoreWritesSurviveTheRun) {
  ASSERT_EQ(
      RunGame(Headless() + " --script '" + Script("store set UserCash int 1500\nframes 1\n") + "'")
          .status,
      0);
  bl::test::GameRun r =
      RunGame(Headless() + " --script '" + Script("store get UserCash int\n") + "'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("UserCash = 1500"), std::string::npos) << r.output;
}

TEST_F(Binary, WindowWithoutDisplaySaysSoAndExits3) {
  // Leaves out --headless and unsets the display variables, so that opening a window fails even on
  // a desktop machine. The dummy audio driver keeps the result from depending on sound hardware.
  bl::test::GameRun r =
      RunGame("--frames 1 --data-dir '" + (dir / "data").string() + "'",
              "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

// --autopilot with --script once did nothing: the script ran with no one at the wheel.
TEST_F(Binary, TheAutopilotDrivesWhileAScriptRuns) {
  const std::string script = Script(
      "print pos Vehicles/Truck1\n"
      "seconds 6\n"
      "expect active ObjectiveDialog false\n"
      "print pos Vehicles/Truck1\n");
  // Reads the two printed positions and returns the distance between them: 0 0 0 and 0 0 12 give
  // 12. Any other number of readable lines gives -1, which fails the check for more than 10
  // instead of passing by accident.
  auto moved = [](const std::string& out) {
    std::istringstream in(out);
    std::vector<glm::vec3> at;
    std::string line;
    const std::string key = "Vehicles/Truck1 = ";
    while (std::getline(in, line)) {
      glm::vec3 p;
      if (line.rfind(key, 0) == 0 &&
          std::istringstream(line.substr(key.size())) >> p.x >> p.y >> p.z)
        at.push_back(p);
    }
    return at.size() == 2 ? glm::distance(at[0], at[1]) : -1.0f;
  };
  bl::test::GameRun r =
      RunGame(Headless() + " --scene Level1 --autopilot --script '" + script + "'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_GT(moved(r.output), 10.0f) << r.output;

  // Without it nothing closes the objective and the bus stands.
  r = RunGame(Headless() + " --scene Level1 --script '" + script + "'");
  // The script fails at its third line, so the second position is never printed and only the
  // status and message are checked.
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("script line 3: expect active ObjectiveDialog false"), std::string::npos)
      << r.output;
}

TEST_F(Binary, HeadlessScreenshotWritesAPng) {
  const fs::path png = dir / "shot.png";
  bl::test::GameRun r = RunGame(Headless() + " --script '" +
                                Script("frames 2\nscreenshot " + png.string() + "\n") + "'");
  ASSERT_EQ(r.status, 0) << r.output;
  std::ifstream in(png, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG file starts with a byte that is not text, followed by the letters PNG, so the comparison
  // skips the first byte. If the file is missing, the buffer stays zero and the test fails.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

}  // namespace
