/*
 * Runs a copy of the game as a separate process and judges it by its exit status and printed text.
 * The fixture builds a temporary folder holding the executable and a short script, and Play runs
 * the one on the other. The tests differ only in whether an assets folder lies beside the
 * executable.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CopyRun {
  // Stays -1 when the command could not be started, so a failed launch cannot pass for a clean
  // exit with 0.
  int status = -1;
  std::string output;
};

// Runs a copy of the game from another folder, from the root directory, so that nothing it
// reads can come from the build tree or the working directory.
CopyRun RunCopy(const fs::path& game, const std::string& args) {
  // The variable is unset so that an assets path from the caller's environment cannot reach the
  // game. Error output is folded into the same pipe because the tests search it for messages.
  const std::string cmd = std::string("cd / && env -u BUSLINE_ASSETS SDL_AUDIODRIVER=dummy ") +
                          BUSLINE_EMULATOR + " '" + game.string() + "' " + args + " 2>&1";
  CopyRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  // The pipe is read to its end before this wait; a child with much to print could otherwise block
  // on a full pipe.
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

class MovedAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("busline-moved-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, since the plain copy_file
    // below fails if its target exists.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "game");
    fs::copy_file(BUSLINE_GAME_FILE, dir_ / "game" / "busline");
    fs::permissions(dir_ / "game" / "busline", fs::perms::owner_all, fs::perm_options::add);
    // The picture makes it draw text, which is when the font is read.
    std::ofstream(dir_ / "look.txt") << "scene Level1\n"
                                        "expect active ObjectiveDialog true\n"
                                        "frames 3\n"
                                        "screenshot \""
                                     << (dir_ / "shot.png").string()
                                     << "\"\n"
                                        "scene LevelSelection\n"
                                        "frames 3\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  CopyRun Play() {
    // The data folder lies inside the temporary one, so TearDown removes it too.
    return RunCopy(dir_ / "game" / "busline", "--headless --size 320x180 --data-dir '" +
                                                  (dir_ / "data").string() + "' --script '" +
                                                  (dir_ / "look.txt").string() + "'");
  }

  fs::path dir_;
};

TEST_F(MovedAssets, TheGameReadsItsLevelsFontAndPicturesFromTheFolderBesideIt) {
  fs::copy(BUSLINE_ASSET_DIR, dir_ / "game" / "assets", fs::copy_options::recursive);
  const CopyRun r = Play();
  EXPECT_EQ(r.status, 0) << r.output;
  // The other test expects these same messages when the folder is absent, which shows that their
  // absence here means something.
  EXPECT_EQ(r.output.find("cannot open"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("placeholder street"), std::string::npos) << r.output;
}

TEST_F(MovedAssets, WithoutTheFolderItSaysWhereItLookedAndStillRuns) {
  const CopyRun r = Play();
  EXPECT_EQ(r.status, 0) << r.output;
  // The full path is expected in the messages: the process starts in the root directory, so this
  // location has to come from where the executable lies.
  const std::string moved = (dir_ / "game" / "assets").string();
  EXPECT_NE(r.output.find("cannot open " + moved + "/levels/career-01.json"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("font file " + moved + "/fonts/DejaVuSans.ttf"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("placeholder street"), std::string::npos) << r.output;
}

}  // namespace
