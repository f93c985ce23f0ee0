/*
 * Checks the error given when no GL can be made, by having the test start its own executable again
 * under another video driver. The child tries to create a device with and without offscreen and
 * prints the reasons; the parent reads them through a pipe and counts them. An environment
 * variable tells the two apart, and without it each child would start another.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/GraphicsDevice.h"

namespace bl::gfx {
namespace {

// Runs in a child process whose video driver cannot make GL (SDL's "dummy" driver): this
// process's own video is already up on the offscreen driver and cannot change drivers.
TEST(NoDisplayTest, CreateSaysClearlyWhenThereIsNoGlAtAll) {
  if (std::getenv("BL_RENDER_NO_GL_CHILD")) {
    for (bool offscreen : {false, true}) {
      DeviceOptions o;
      o.offscreen = offscreen;
      std::string why;
      auto device = GraphicsDevice::Create(o, &why);
      EXPECT_EQ(device, nullptr);
      std::printf("REASON: %s\n", why.c_str());
    }
    return;
  }
  std::error_code ec;
  // On Linux this link names the running executable. With ec a failure does not throw but leaves
  // an empty path for the next line to catch.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  ASSERT_FALSE(self.empty()) << ec.message();
  const std::string cmd =
      std::string("SDL_VIDEODRIVER=dummy BL_RENDER_NO_GL_CHILD=1 ") + BUSLINE_EMULATOR + " '" +
      self + "' --gtest_filter=NoDisplayTest.CreateSaysClearlyWhenThereIsNoGlAtAll 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  std::array<char, 512> buf;
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  const int status = pclose(p);
  // The exit code below means something only if the child ended normally and was not killed by a
  // signal.
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  size_t reasons = 0;
  for (size_t at = out.find("REASON: No OpenGL ES 3.0 display or offscreen context");
       at != std::string::npos;
       at = out.find("REASON: No OpenGL ES 3.0 display or offscreen context", at + 1))
    ++reasons;
  EXPECT_EQ(reasons, 2u) << out;
  EXPECT_NE(out.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << "says what to do: " << out;
}

}  // namespace
}  // namespace bl::gfx
