#include <string>

#include "CareerFixture.h"
#include "content/autopilot/DestructionAutopilot.h"
#include "content/destruction/DestructionLevels.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIDriver.h"
#include "world/HurdleAnim.h"

namespace e2e {
namespace {

using bl::GameObject;

class DestructionRun : public CareerFixture {
 protected:
  void Enter(int level) {
    bl::SettingsStore::SetInt(keys::CurrentMode, 2);
    bl::SettingsStore::SetInt(keys::CurrentLevelKey(2), level);
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow("DestructionLevels"))
        << bl::SceneManager::lastError();
    Step(1);
    ASSERT_EQ(Controller().CL, &Obj("LevelsObject/DLevel" + std::to_string(level)));
  }
  bool Ended() { return Active("GameCompleteDialog") || Active("GameFailDialog"); }
  float RunToEnd(int level) {
    return RunUntil([&] { return Ended(); }, destruction::Level(level).seconds + 10.0f);
  }
  std::string Count() { return Obj("CountText").GetComponent<bl::ui::Text>()->text; }
  GameObject& Target(int i) { return Obj(LevelPath() + "/Target:" + std::to_string(i)); }
  std::string LevelPath() { return "LevelsObject/" + Controller().CL->name(); }
  // What the road looked like, for a run that went wrong.
  std::string Road() {
    std::string out;
    for (bl::AIDriver* d : Controller().CL->GetComponentsInChildren<bl::AIDriver>(true)) {
      GameObject& c = d->gameObject();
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
        if (atEnd.empty() && Controller().endUnderway()) atEnd = Road();
        return Ended();
      },
      destruction::Level(level).seconds + 10.0f);
  ASSERT_GT(took, 0.0f) << "level " << level << " did not end";
  EXPECT_TRUE(Active("GameCompleteDialog")) << "level " << level << " ended in a fail:\n" << atEnd;
  const int need = static_cast<int>(destruction::Level(level).targetLanes.size());
  EXPECT_EQ(Count(), std::to_string(need) + "/" + std::to_string(need));
  EXPECT_EQ(GameplayScript::currentCount, GameplayScript::totalcount);
  // The cars it caught stopped: the last stands at the hurdle, no longer driven.
  GameObject& last = Target(need - 1);
  EXPECT_FALSE(last.GetComponent<bl::AIDriver>()->enabled());
  EXPECT_LT(glm::length(last.GetComponent<bl::Rigidbody>()->velocity()), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, destruction::kLevelCount + 1),
                         [](const testing::TestParamInfo<int>& i) {
                           return "Level" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace e2e
