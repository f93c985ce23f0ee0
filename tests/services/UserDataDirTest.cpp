/*
 * Checks that Resolve returns a given folder unchanged, and otherwise makes one under the per-user
 * data folder, which the test points at a throwaway directory through XDG_DATA_HOME.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/services/StoreLinks.h"
#include "platform/services/UserDataDir.h"

using namespace bl;
namespace fs = std::filesystem;

namespace {

TEST(UserDataDirTest, TheCommandLineFolderWins) {
  EXPECT_EQ(UserDataDir::Resolve(std::string("/some/where")), "/some/where");
}

TEST(UserDataDirTest, OtherwiseTheSystemsPerUserFolderIsMade) {
  std::string tmpl = (fs::temp_directory_path() / "busline-home-XXXXXX").string();
  const std::string home = mkdtemp(tmpl.data());
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the text getenv returned; old itself is used later only
  // to tell unset from empty.
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  const std::string dir = UserDataDir::Resolve(std::nullopt);
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");

  EXPECT_EQ(dir.rfind(home, 0), 0u) << dir;
  EXPECT_NE(dir.find(StoreLinks::Publisher()), std::string::npos) << dir;
  EXPECT_NE(dir.find("busline"), std::string::npos) << dir;
  EXPECT_TRUE(fs::is_directory(dir));
  fs::remove_all(home);
}

}  // namespace
