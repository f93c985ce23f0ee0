/*
 * Checks what going to the background and coming back does to a level and to saved settings. The
 * tests call EnterBackground and EnterForeground themselves, then look at dialogs, time scale,
 * audio and the bus. The last one does this in a forked child that kills itself, and the parent
 * reads what the child left on disk.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/CareerFixture.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/PauseMenuScript.h"
#include "platform/app/AppLifecycle.h"
#include "platform/audio/AudioDevice.h"
#include "platform/store/SettingsStore.h"

namespace e2e {
namespace {

using bl::app::AppLifecycle;

class AppLifecycleTest : public CareerFixture {
 protected:
  // Level 1 with the autopilot driving, a few seconds in.
  void Driving() {
    LoadLevel1();
    Autopilot(true);
    Seconds(4.0f);
    // A failed ASSERT leaves only this helper, not its caller, so the forked child tests
    // isGameStarted again.
    ASSERT_TRUE(GameplayScript::isGameStarted);
    ASSERT_FALSE(Active("PauseDialog"));
    ASSERT_GT(bl::Time::timeScale, 0.0f);
  }
};

TEST_F(AppLifecycleTest, GoingAwayPausesARunningLevelAndComingBackKeepsItPaused) {
  Driving();
  const glm::vec3 at = Bus().transform().position();
  AppLifecycle::EnterBackground();
  EXPECT_TRUE(bl::AudioDevice::paused());
  Step(2);
  EXPECT_TRUE(Active("PauseDialog"));
  EXPECT_TRUE(PauseMenuScript::isGamePaused);
  EXPECT_EQ(bl::Time::timeScale, 0.0f);

  AppLifecycle::EnterForeground();
  EXPECT_FALSE(bl::AudioDevice::paused());
  Seconds(3.0f);
  EXPECT_TRUE(Active("PauseDialog")) << "back to the pause dialog, not to a running bus";
  EXPECT_EQ(bl::Time::timeScale, 0.0f);
  // The position was taken before the pause, so a little movement is allowed.
  EXPECT_LT(glm::distance(Bus().transform().position(), at), 1.0f);

  Tap("PauseDialog/ResumeButtonClicked");
  Seconds(1.0f);
  EXPECT_FALSE(Active("PauseDialog"));
  EXPECT_GT(bl::Time::timeScale, 0.0f);
}

TEST_F(AppLifecycleTest, BeforeTheLevelStartsGoingAwayLeavesTheObjectiveDialogAlone) {
  LoadLevel1();
  ASSERT_TRUE(Active("ObjectiveDialog"));
  AppLifecycle::EnterBackground();
  Step(2);
  AppLifecycle::EnterForeground();
  Step(2);
  EXPECT_TRUE(Active("ObjectiveDialog"));
  EXPECT_FALSE(Active("PauseDialog"));
}

// The process is killed straight after going away, before another frame could commit.
TEST_F(AppLifecycleTest, WhatTheGameKnewIsOnDiskWhenTheProcessIsKilledInTheBackground) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("busline-lifecycle-" + std::to_string(::getpid())))
          .string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // _exit skips the exit handlers inherited from the parent, and each code marks a different
    // step.
    if (!bl::SettingsStore::Open(dir)) _exit(3);
    Driving();
    if (!GameplayScript::isGameStarted) _exit(4);
    bl::SettingsStore::SetInt("UserCash", 4321);
    AppLifecycle::EnterBackground();
    // SIGKILL cannot be caught, so no later clean-up can write the value.
    raise(SIGKILL);
    _exit(5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the child ended otherwise: " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  ASSERT_TRUE(bl::SettingsStore::Open(dir));
  EXPECT_EQ(bl::SettingsStore::GetInt("UserCash", 0), 4321);
  // Leaves the on-disk store before its directory is removed.
  bl::SettingsStore::OpenInMemory();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace e2e
