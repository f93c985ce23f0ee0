/*
 * Plays the destruction levels, in which a hurdle must stop target cars and let public ones
 * through. Enter chooses the level through the settings and loads the one scene that holds them
 * all; the tests then drive it by autopilot or by tapping buttons, and run frames until either end
 * dialog shows. The outcome is read from the dialogs, the counter text and the state of the cars.
 * The last test feeds the loader a spoilt file instead of playing.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "CareerFixture.h"
#include "content/autopilot/DestructionAutopilot.h"
#include "content/destruction/DestructionLevels.h"
#include "content/levelfile/DestructionFile.h"
#include "content/levelfile/LevelFiles.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIDriver.h"
#include "world/HurdleAnim.h"
#include "world/kineticScript.h"

namespace e2e {
namespace {

using bl::GameObject;

class DestructionRun : public CareerFixture {
 protected:
  // Level n as its file has it.
  const destruction::LevelPlan& Plan(int n) {
    std::string why;
    // Loaded on first use and kept for the rest of the test, so later calls neither read the files
    // again nor invalidate the reference returned earlier.
    if (!table_) table_ = destruction::LoadLevels(&why);
    EXPECT_NE(table_, nullptr) << why;
    // EXPECT_NE records the failure but carries on, so the throw is what prevents a null table
    // from being dereferenced below.
    if (!table_) throw std::runtime_error(why);
    // Levels count from 1 and the table from 0: level 1 is entry 0.
    return (*table_)[static_cast<size_t>(n - 1)];
  }
  std::shared_ptr<const destruction::LevelTable> table_;
  void Enter(int level) {
    // Mode and level have to be stored before the load, as the scene name is the same for every
    // level.
    bl::SettingsStore::SetInt(keys::CurrentMode, 2);
    bl::SettingsStore::SetInt(keys::CurrentLevelKey(2), level);
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow("DestructionLevels"))
        << bl::SceneManager::lastError();
    Step(1);
    // Compares addresses: the controller must hold this very level object, which LevelPath and
    // Target then rely on.
    ASSERT_EQ(Controller().CL, &Obj("LevelsObject/DLevel" + std::to_string(level)));
  }
  bool Ended() { return Active("GameCompleteDialog") || Active("GameFailDialog"); }
  float RunToEnd(int level) {
    // A positive result means only that the level ended, won or lost; callers still check which
    // dialog is up. The ten extra seconds leave room for the dialog to follow the end of the
    // clock, so an 80 s level is given 90.
    return RunUntil([&] { return Ended(); }, Plan(level).seconds + 10.0f);
  }
  std::string Count() { return Obj("CountText").GetComponent<bl::ui::Text>()->text; }
  GameObject& Target(int i) { return Obj(LevelPath() + "/Target:" + std::to_string(i)); }
  std::string LevelPath() { return "LevelsObject/" + Controller().CL->name(); }
  // What the road looked like, for a run that went wrong.
  std::string Road() {
    std::string out;
    for (bl::AIDriver* d : Controller().CL->GetComponentsInChildren<bl::AIDriver>(true)) {
      GameObject& c = d->gameObject();
      // The search includes inactive objects, so cars that are not on the road have to be skipped
      // here.
      if (!c.activeSelf()) continue;
      const glm::vec3 p = c.transform().position();
      out +=
          c.name() + " [" + c.tag() + "] x=" + std::to_string(p.x) + " z=" + std::to_string(p.z) +
          " v=" + std::to_string(glm::length(c.GetComponent<bl::Rigidbody>()->velocity())) + "\n";
    }
    out +=
        "hurdle y=" +
        std::to_string(GameObject::FindObjectOfType<HurdleAnim>()->transform().localPosition().y);
    return out;
  }
  // Frames until the objective dialog's OK is pressed by hand.
  void PressOk() {
    Tap("ObjectiveDialog/OkButtonClicked");
    Step(1);
  }
};

class EveryLevel : public DestructionRun, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, TheAutopilotCatchesEveryGetawayCarAndCompletesIt) {
  const int level = GetParam();
  Enter(level);
  Autopilot(true);
  ASSERT_NE(GameObject::FindObjectOfType<autopilot::DestructionAutopilot>(), nullptr);
  std::string atEnd;
  const float took = RunUntil(
      [&] {
        // The road is recorded on the first frame in which the end is underway, before the dialog
        // shows, so a failure message describes the moment it was decided. Road always writes the
        // hurdle line, so the text is no longer empty afterwards and the snapshot is taken once.
        if (atEnd.empty() && Controller().endUnderway()) atEnd = Road();
        return Ended();
      },
      Plan(level).seconds + 10.0f);
  ASSERT_GT(took, 0.0f) << "level " << level << " did not end";
  EXPECT_TRUE(Active("GameCompleteDialog")) << "level " << level << " ended in a fail:\n" << atEnd;
  const int need = destruction::TargetsOf(level);
  // With two targets the counter must read "2/2".
  EXPECT_EQ(Count(), std::to_string(need) + "/" + std::to_string(need));
  EXPECT_EQ(GameplayScript::currentCount, GameplayScript::totalcount);
  // The cars it caught stopped: the last stands at the hurdle, no longer driven.
  GameObject& last = Target(need - 1);
  // Targets are numbered from 0, so the last of two is Target:1. A caught car has its driver
  // switched off and has all but stopped.
  EXPECT_FALSE(last.GetComponent<bl::AIDriver>()->enabled());
  EXPECT_LT(glm::length(last.GetComponent<bl::Rigidbody>()->velocity()), 1.0f);
  // At full throttle the whole time, the bus held its place in the lay-by.
  const glm::vec3 bus = Obj("Vehicles/Truck1").transform().position();
  // Distance from the origin on the ground plane only; height is checked separately below.
  EXPECT_LT(glm::length(glm::vec2(bus.x, bus.z)), 3.0f);
  EXPECT_GT(bus.y, 0.5f) << "on its wheels";
  // Each catch set the hurdle's blast off: a stack by the road was thrown down and burst.
  int broken = 0;
  for (kineticScript* k : Controller().CL->GetComponentsInChildren<kineticScript>(true))
    broken += k->broken();
  EXPECT_GE(broken, 1);
}

// The end of testing::Range is exclusive, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, destruction::kLevelCount + 1),
                         [](const testing::TestParamInfo<int>& i) {
                           return "Level" + std::to_string(i.param);
                         });

TEST_F(DestructionRun, NeverRaisingTheHurdleLetsTheFirstTargetEscapeAndFails) {
  Enter(1);
  PressOk();
  GameObject& target = Target(0);
  GameObject& volume = Obj(LevelPath() + "/failVolume");
  // No button is touched between the OK and the end, so the hurdle is never raised by the test.
  ASSERT_GT(RunToEnd(1), 0.0f);
  EXPECT_TRUE(Active("GameFailDialog"));
  EXPECT_FALSE(Active("GameCompleteDialog"));
  EXPECT_EQ(Obj("GameFailDialog/Reason").GetComponent<bl::ui::Text>()->text,
            "A target car got past the roadblock.");
  EXPECT_EQ(Count(), "0/1");
  // Cars travel towards larger x, so having escaped means reaching at least 4 m short of the
  // volume's centre.
  EXPECT_GT(target.transform().position().x, volume.transform().position().x - 4.0f)
      << "it got as far as the fail volume";
  EXPECT_FALSE(volume.activeSelf()) << "the volume fails the level once";
  EXPECT_TRUE(target.GetComponent<bl::Rigidbody>()->isKinematic()) << "frozen by the fail";
}

TEST_F(DestructionRun, RaisingTheHurdleForAPublicCarFails) {
  Enter(2);  // a public car comes first
  PressOk();
  GameObject& car = Obj(LevelPath() + "/Public:0");
  const float hurdleX = GameObject::FindObjectOfType<HurdleAnim>()->transform().position().x;
  // Waits until the public car is out and less than 12 m before the hurdle: with the hurdle at x =
  // 50, the tap comes once the car passes x = 38. Tapping on a fixed frame would depend on when
  // the car is released.
  ASSERT_GT(
      RunUntil([&] { return car.activeSelf() && car.transform().position().x > hurdleX - 12.0f; },
               20.0f),
      0.0f);
  Tap("HurdleBtnUp");
  ASSERT_GT(RunToEnd(2), 0.0f);
  EXPECT_TRUE(Active("GameFailDialog"));
  EXPECT_EQ(Obj("GameFailDialog/Reason").GetComponent<bl::ui::Text>()->text,
            "The roadblock stopped a car that was not a target.");
  // Stopping a public car must not count as a catch, so the counter stays at zero.
  EXPECT_EQ(Count(), "0/1");
  EXPECT_EQ(car.tag(), "Public");
  EXPECT_LT(car.transform().position().x, hurdleX) << "it stands at the hurdle it struck";
  EXPECT_FALSE(Active("killCollider")) << "the strike put the lamps out";
}

TEST_F(DestructionRun, AWatchedVideoAfterAnEscapeBringsTheTargetBackAndTheLevelCanBeWon) {
  Enter(1);
  PressOk();
  ASSERT_GT(RunToEnd(1), 0.0f);
  ASSERT_TRUE(Active("GameFailDialog"));
  Tap("VideoButtonClicked");
  // Runs just past the video's length, so that the reward has been given before the state is
  // checked.
  Seconds(bl::RewardedVideo::kSeconds + 0.2f);
  EXPECT_FALSE(Active("GameFailDialog"));
  EXPECT_EQ(bl::Time::timeScale, 1.0f);
  GameObject& target = Target(0);
  const float hurdleX = GameObject::FindObjectOfType<HurdleAnim>()->transform().position().x;
  // The retry has to undo the whole escape: position, frozen body, disabled driver and the spent
  // fail volume. If any were left over, the second attempt below could not be played properly.
  EXPECT_LT(target.transform().position().x, hurdleX) << "back where it was released";
  EXPECT_FALSE(target.GetComponent<bl::Rigidbody>()->isKinematic());
  EXPECT_TRUE(target.GetComponent<bl::AIDriver>()->enabled());
  EXPECT_TRUE(Active(LevelPath() + "/failVolume"));

  // The autopilot takes over only now, since the first attempt had to fail; the same level is then
  // won without loading the scene again.
  Autopilot(true);
  ASSERT_GT(RunToEnd(1), 0.0f);
  EXPECT_TRUE(Active("GameCompleteDialog"));
  EXPECT_EQ(Count(), "1/1");
}

TEST_F(DestructionRun, TheHurdleButtonsActTheMomentTheyArePressed) {
  Enter(3);
  PressOk();
  std::string why;
  // Press and Release are called separately, because a full tap could not show that the hurdle
  // reacts to the press and not to the release.
  ASSERT_TRUE(bl::ui::UiAutomation::Press(Obj("HurdleBtnUp"), 0, &why)) << why;
  EXPECT_TRUE(HurdleAnim::isup) << "before the finger lifts";
  // Twelve frames are enough for the hurdle to reach its full height, which is compared in local
  // coordinates.
  Step(12);
  EXPECT_FLOAT_EQ(GameObject::FindObjectOfType<HurdleAnim>()->transform().localPosition().y,
                  HurdleAnim::kRaised);
  ASSERT_TRUE(bl::ui::UiAutomation::Release(Obj("HurdleBtnUp"), 0, &why)) << why;
  ASSERT_TRUE(bl::ui::UiAutomation::Press(Obj("HurdleBtnDown"), 0, &why)) << why;
  EXPECT_TRUE(HurdleAnim::isdown);
  // The two flags exclude each other: pressing down must also clear the raised one.
  EXPECT_FALSE(HurdleAnim::isup);
  ASSERT_TRUE(bl::ui::UiAutomation::Release(Obj("HurdleBtnDown"), 0, &why)) << why;
}

TEST_F(DestructionRun, NextAfterACompleteLevelPlaysTheFollowingOneInTheSameScene) {
  Enter(1);
  Autopilot(true);
  ASSERT_GT(RunToEnd(1), 0.0f);
  ASSERT_TRUE(Active("GameCompleteDialog"));
  // The button is named with its dialog, so the tap goes to the one in the complete dialog.
  Tap("GameCompleteDialog/NextButtonClicked");
  Step(2);
  EXPECT_EQ(bl::SceneManager::current()->name(), "DestructionLevels");
  // The scene name alone would not show progress, as it is the same for every level; the
  // controller's current level does.
  EXPECT_EQ(Controller().CL, &Obj("LevelsObject/DLevel2"));
  EXPECT_EQ(Count(), "0/1");
  EXPECT_NE(Obj("objective").GetComponent<bl::ui::Text>()->text.find("Level 2, the country road"),
            std::string::npos);
}

TEST_F(DestructionRun, ABrokenLevelFileKeepsThePlayerOutAndSaysWhatIsWrong) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("busline-destruction-levels-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Every level gets its valid file first, so the one spoilt below is the only thing that can stop
  // the load.
  for (int n = 1; n <= destruction::kLevelCount; ++n) {
    const std::string name = levelfile::DestructionFileName(n);
    fs::copy_file(std::string(BUSLINE_SOURCE_DIR) + "/assets/levels/" + name, dir / name,
                  fs::copy_options::overwrite_existing);
  }
  {
    // The inner block closes the stream, which flushes the text to disk before the loader reads
    // it. The value 3 for lanes lies outside the accepted 1 to 2.
    std::ofstream spoilt(dir / "destruction-07.json");
    spoilt << R"({"format": 1, "name": "x", "place": "desert", "speed": 15, "lanes": 3,
                 "seconds": 80, "targets": []})";
  }
  levelfile::LevelFiles::SetDirectory(dir.string());
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("MainMenu"));
  bl::SettingsStore::SetInt(keys::CurrentMode, 2);
  // Level 2 is chosen although level 7 is the spoilt one: a single bad file keeps the player out
  // of the whole scene, whichever level was asked for.
  bl::SettingsStore::SetInt(keys::CurrentLevelKey(2), 2);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(bl::SceneManager::LoadSceneNow("DestructionLevels"));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(bl::SceneManager::activeSceneName(), "MainMenu");
  EXPECT_NE(said.find("destruction-07.json: lanes: expected a whole number from 1 to 2"),
            std::string::npos)
      << said;
  // The level directory still points at this folder here; the fixture's TearDown sets it back.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
