/*
 * Runs the game binary as a child process, once for each automation script, and expects it to exit
 * with status 0. Each run gets its own data folder, removed before and after, so no stored
 * progress passes from one script to another. RunCommand collects the exit status and all output,
 * which is printed only when a run fails.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

// One automation script of tests/gameplay/scripts, run by the game itself as a player's
// taps would drive it, on a fresh data folder.
struct ScriptRun {
  const char* file;
  // Appended to the command outside quotes, so "--ads ready" reaches the game as two arguments.
  const char* extraArgs;
};

std::ostream& operator<<(std::ostream& os, const ScriptRun& r) {
  return os << r.file;
}

// The status stays -1 when the command could not be started or did not exit normally, so neither
// can pass for a success.
struct Result {
  int status = -1;
  std::string output;
};

Result RunCommand(const std::string& command) {
  Result r;
  // Error output is merged into the same pipe, which keeps both streams together in the failure
  // message.
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  // A line longer than the buffer simply arrives in several pieces, which are joined again in the
  // output.
  std::array<char, 512> buf{};
  while (fgets(buf.data(), static_cast<int>(buf.size()), p)) r.output += buf.data();
  // Waits for the child to end. The pipe has been read to its end by then, so the child cannot be
  // stuck on a full pipe.
  const int raw = pclose(p);
  // The raw value is a wait status: the exit code has to be extracted, and it exists only if the
  // process was not killed by a signal.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

class DialogScripts : public testing::TestWithParam<ScriptRun> {};

TEST_P(DialogScripts, RunToTheirEnd) {
  namespace fs = std::filesystem;
  const fs::path script = fs::path(BUSLINE_SOURCE_DIR) / "tests/gameplay/scripts" / GetParam().file;
  ASSERT_TRUE(fs::exists(script)) << script;
  // The process id keeps test processes running side by side apart, and the script's stem does the
  // same for the cases within one process.
  const fs::path data =
      fs::temp_directory_path() / ("busline-gameplay-" + std::to_string(::getpid()) + "-" +
                                   fs::path(GetParam().file).stem().string());
  // Clears what an earlier process with the same id may have left behind.
  fs::remove_all(data);
  // The dummy audio driver lets the game run on a machine without a sound device. The paths are
  // quoted because they may contain spaces.
  const std::string command = std::string("SDL_AUDIODRIVER=dummy \"") + BUSLINE_BINARY +
                              "\" --headless --data-dir \"" + data.string() + "\" --script \"" +
                              script.string() + "\" " + GetParam().extraArgs;
  const Result r = RunCommand(command);
  EXPECT_EQ(r.status, 0) << command << "\n" << r.output;
  // Reached after a failed run too, since the check above is an EXPECT and does not end the test.
  fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogScripts,
                         testing::Values(ScriptRun{"objective_dialog.txt", ""},
                                         ScriptRun{"pause_dialog.txt", ""},
                                         ScriptRun{"complete_dialog.txt", ""},
                                         ScriptRun{"fail_dialog.txt", "--ads ready"},
                                         ScriptRun{"fail_dialog_home.txt", "--ads never"},
                                         ScriptRun{"fail_dialog_skip.txt", "--ads ready"},
                                         ScriptRun{"damaged_progress.txt", ""},
                                         ScriptRun{"testtrack_pause.txt", ""}),
                         [](const testing::TestParamInfo<ScriptRun>& i) {
                           // The file name without its extension, since a dot is not allowed in a
                           // test name.
                           return std::filesystem::path(i.param.file).stem().string();
                         });

}  // namespace
