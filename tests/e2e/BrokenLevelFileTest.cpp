/*
 * Checks that a career level whose file is broken or missing is refused with a precise message
 * while the menu stays active. Each test works in its own temporary level folder: it starts empty,
 * Install fills it, and the scene load then reads it. Both ways of asking are covered, the
 * immediate load and the request carried out during later frames.
 */
#include <filesystem>
#include <fstream>

#include "CareerFixture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A level folder holding one file, copied from a fixture under the name the game looks for.
class BrokenLevelFile : public CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    dir_ = fs::temp_directory_path() / ("busline-levels-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // Must follow the base SetUp, which sets the directory to the empty string and would undo
    // this.
    levelfile::LevelFiles::SetDirectory(dir_.string());
  }
  void TearDown() override {
    CareerFixture::TearDown();
    fs::remove_all(dir_);
  }
  void Install(const std::string& fixture) {
    // Overwriting lets a test install a second fixture over the first; without it copy_file throws
    // when the target exists.
    fs::copy_file(std::string(BUSLINE_SOURCE_DIR) + "/tests/content/levels/" + fixture,
                  dir_ / "career-01.json", fs::copy_options::overwrite_existing);
  }
  fs::path dir_;
};

TEST_F(BrokenLevelFile, KeepsThePlayerOutOfTheLevelAndSaysWhatIsWrong) {
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("MainMenu"));
  Install("unknown-piece.json");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(bl::SceneManager::LoadSceneNow("Level1"));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "MainMenu");
  EXPECT_NE(said.find("career-01.json: streets[0].pieces[1].kind: unknown piece \"bridge\""),
            std::string::npos)
      << said;

  // Put right, the same request enters the level.
  Install("minimal.json");
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("Level1")) << bl::SceneManager::lastError();
  Step(1);
  EXPECT_NE(bl::GameObject::FindPath("Level1/Streets"), nullptr);
}

TEST_F(BrokenLevelFile, AMissingFileIsReportedTooWhenTheLevelIsAskedForInPlay) {
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("MainMenu"));
  testing::internal::CaptureStderr();
  bl::SceneManager::LoadScene("Level1");
  // LoadScene returns no result to check here, so frames are run before reading the outcome from
  // stderr.
  Step(2);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "MainMenu");
  EXPECT_NE(said.find("career-01.json: cannot open"), std::string::npos) << said;
}

}  // namespace
}  // namespace e2e
