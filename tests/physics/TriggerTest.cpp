#include "physics/PhysicsFixture.h"

namespace bl::test {
namespace {

class TriggerTest : public PhysicsFixture {
 protected:
  // A 4 m box volume at the origin, and a weightless body heading through it along +X.
  void SetUpRun(float speed) {
    volume = Box("Volume", {0, 0, 0}, {4, 4, 4}, true);
    volumeLog = &volume->AddComponent<EventLog>();
    runner = Ball("Runner", {-6, 0, 0}, 0.5f);
    runnerLog = &runner->AddComponent<EventLog>();
    body = runner->GetComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity({speed, 0, 0});
  }
  GameObject* volume = nullptr;
  GameObject* runner = nullptr;
  Rigidbody* body = nullptr;
  EventLog* volumeLog = nullptr;
  EventLog* runnerLog = nullptr;
};

TEST_F(TriggerTest, BodyDrivenThroughVolumeEntersAndExitsOnceEach) {
  SetUpRun(10.0f);
  Steps(80);  // 16 m: from 6 m before the volume to 10 m past it
  EXPECT_GT(runner->transform().position().x, 3.0f);
  EXPECT_EQ(volumeLog->events, (std::vector<std::string>{"enter:Runner", "exit:Runner"}));
  EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"enter:Volume", "exit:Volume"}));
}

TEST_F(TriggerTest, SecondColliderOfSameBodyGivesSecondEnter) {
  SetUpRun(10.0f);
  // A second ball on a child, 1.5 m behind: it enters after the first.
  GameObject* tail = GameObject::Create("Tail", runner);
  tail->transform().setLocalPosition({-1.5f, 0, 0});
  tail->AddComponent<SphereCollider>().setRadius(0.5f);
  Steps(80);
  EXPECT_EQ(volumeLog->events,
            (std::vector<std::string>{"enter:Runner", "enter:Tail", "exit:Runner", "exit:Tail"}));
  // The body's object hears about both of its colliders.
  EXPECT_EQ(runnerLog->Count("enter:Volume"), 2);
  EXPECT_EQ(runnerLog->Count("exit:Volume"), 2);
}

TEST_F(TriggerTest, HiddenObjectGivesNoExitAndEntersAgainWhenShown) {
  SetUpRun(0.0f);
  runner->transform().setPosition({0, 0, 0});
  Steps(3);
  ASSERT_EQ(volumeLog->events, (std::vector<std::string>{"enter:Runner"}));
  runner->SetActive(false);
  Steps(5);
  EXPECT_EQ(volumeLog->Count("exit:Runner"), 0);
  runner->SetActive(true);
  Steps(3);
  EXPECT_EQ(volumeLog->Count("enter:Runner"), 2);
  EXPECT_EQ(volumeLog->Count("exit:Runner"), 0);
}

TEST_F(TriggerTest, DestroyedVolumeGivesNoExit) {
  SetUpRun(0.0f);
  runner->transform().setPosition({0, 0, 0});
  Steps(3);
  ASSERT_EQ(runnerLog->Count("enter:Volume"), 1);
  Destroy(volume);
  Steps(5);
  EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"enter:Volume"}));
}

TEST_F(TriggerTest, KinematicBodyMovedByItsTransformSetsTriggerOff) {
  SetUpRun(0.0f);
  body->setIsKinematic(true);
  for (int i = 0; i < 60; ++i) {
    runner->transform().setPosition({-6.0f + 0.2f * static_cast<float>(i), 0, 0});
    Steps(1);
  }
  EXPECT_EQ(volumeLog->events, (std::vector<std::string>{"enter:Runner", "exit:Runner"}));
}

TEST_F(TriggerTest, StaticColliderAloneSetsNoTriggerOff) {
  volume = Box("Volume", {0, 0, 0}, {4, 4, 4}, true);
  volumeLog = &volume->AddComponent<EventLog>();
  Box("Wall", {0, 0, 0}, {1, 1, 1});
  Steps(3);
  EXPECT_TRUE(volumeLog->events.empty());
}

TEST_F(TriggerTest, TriggerOnMovingBodyMeetsStaticGround) {
  // A falling body carrying a trigger reports the ground it reaches (a breakable prop).
  Ground();
  GameObject* crate = Ball("Crate", {0, 3, 0}, 0.5f);
  GameObject* sensor = GameObject::Create("Sensor", crate);
  auto& s = sensor->AddComponent<SphereCollider>();
  s.setRadius(0.7f);
  s.setIsTrigger(true);
  auto& log = crate->AddComponent<EventLog>();
  Steps(100);
  EXPECT_EQ(log.Count("enter:Ground"), 1);
  EXPECT_EQ(log.Count("enter:Crate"), 0) << "a trigger never reports its own body";
}

}  // namespace
}  // namespace bl::test
