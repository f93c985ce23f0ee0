#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "camera/CameraDefault.h"
#include "camera/SmoothFollow.h"
#include "common/GameRunFixture.h"
#include "content/art/SpriteFactory.h"
#include "content/autopilot/Autopilot.h"
#include "content/autopilot/FreeModeAutopilot.h"
#include "content/bus/BusModelCatalog.h"
#include "content/freemode/FreeModeScene.h"
#include "content/levelfile/LevelFileRoundabout.h"
#include "content/levelfile/LevelFiles.h"
#include "content/scenes/GameContent.h"
#include "gameplay/FreeModeScript.h"
#include "gameplay/GameConstants.h"
#include "gameplay/SettingsKeys.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/vehicle/AIDriver.h"
#include "world/RoundaboutGiveWay.h"
#include "world/RouteStopScript.h"

using bl::GameObject;

namespace {

// Resident memory of this process, in kB.
long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Free driving as it ships: every scene registered the way the app does.
class FreeModeTest : public bl::test::GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    levelfile::LevelFiles::SetDirectory("");
    art::SpriteFactory::RegisterAll();
    scenes::MakeGameContent().registerAll();
  }
  void TearDown() override {
    std::string why;
    autopilot::CareerAutopilot(false, why);
    GameConstants::enviormentNo = 1;
    GameRunFixture::TearDown();
  }
  void Enter(int bus, int environment) {
    bl::SettingsStore::SetInt(keys::SelectedBus, bus);
    GameConstants::enviormentNo = environment;
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow("FreeMode")) << bl::SceneManager::lastError();
    Step(1);
  }
};

TEST_F(FreeModeTest, TheChosenBusIsDrivenAndChasedAndTheCameraButtonStillCycles) {
  Enter(3, 1);
  EXPECT_TRUE(Active("Truck3"));
  EXPECT_FALSE(Active("Truck1"));
  auto* controller = GameObject::FindObjectOfType<FreeModeScript>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->chase, nullptr);
  EXPECT_EQ(controller->chase->followed(), &Obj("Truck3/com").transform());
  // No countdown: the time board is gone and the clock never ends the drive.
  EXPECT_FALSE(Active("TimeText"));
  Tap("ObjectiveDialog/OkButtonClicked");
  Step(2);
  EXPECT_TRUE(GameplayScript::isGameStarted);
  EXPECT_TRUE(controller->chase->enabled());
  EXPECT_FALSE(controller->rig->enabled());
  // The rig's views take over from the chase view, and hand it back at the end of the cycle.
  for (CameraDefault::Mode m :
       {CameraDefault::Mode::Fixed, CameraDefault::Mode::MouseOrbit, CameraDefault::Mode::Top}) {
    Tap("CameraButtonClicked");
    Step(1);
    EXPECT_EQ(controller->rig->mode, m);
    EXPECT_TRUE(controller->rig->enabled());
    EXPECT_FALSE(controller->chase->enabled());
  }
  Tap("CameraButtonClicked");
  Step(1);
  EXPECT_TRUE(controller->chase->enabled());
  // The chase view sits behind the bus it follows.
  Seconds(2.0f);
  const glm::vec3 bus = Obj("Truck3/com").transform().position();
  const glm::vec3 cam = Obj("Main Camera").transform().position();
  EXPECT_NEAR(glm::length(glm::vec2(bus.x - cam.x, bus.z - cam.z)), 16.0f, 0.5f);
}

TEST_F(FreeModeTest, TheBusWaitsForItsEngineWhicheverModeWasPlayedLast) {
  // A Destruction level played last: that mode's bus drives with its foot always down.
  bl::SettingsStore::SetInt(keys::CurrentMode, 2);
  Enter(1, 1);
  Tap("ObjectiveDialog/OkButtonClicked");
  Step(2);
  auto at = [&] { return Obj("Truck1/com").transform().position(); };
  const glm::vec3 start = at();
  Seconds(3.0f);
  EXPECT_LT(glm::distance(at(), start), 0.5f) << "nothing pressed";
  bl::Input::SetAxisOverride("Vertical", 1.0f);
  Seconds(3.0f);
  EXPECT_LT(glm::distance(at(), start), 0.5f) << "the throttle key with the engine off";
  EXPECT_TRUE(Active("startEngin")) << "and the prompt still says why";
  Tap("startEngin");
  Seconds(3.0f);
  EXPECT_GT(glm::distance(at(), start), 3.0f) << "the same key once the engine runs";
  bl::Input::ClearAxisOverride("Vertical");
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::CurrentMode, 0), 2) << "the stored mode is left alone";
}

// The same with a game controller: its trigger is the throttle, its Start the ignition key I.
TEST_F(FreeModeTest, TheControllersTriggerWaitsForItsStartButton) {
  Enter(1, 1);
  Tap("ObjectiveDialog/OkButtonClicked");
  Step(2);
  auto at = [&] { return Obj("Truck1/com").transform().position(); };
  auto frames = [&](int n, std::initializer_list<bl::InputEvent> events) {
    for (int i = 0; i < n; ++i) {
      bl::Input::BeginFrame(kDt);
      for (const bl::InputEvent& e : events) bl::Input::Handle(e);
      Step(1);
    }
  };
  const glm::vec3 start = at();
  frames(180, {bl::InputEvent::Stick(0, bl::InputEvent::Axis::RightTrigger, 1.0f)});
  EXPECT_LT(glm::distance(at(), start), 0.5f) << "the trigger with the engine off";
  frames(1, {bl::InputEvent::KeyDown(bl::Key::I)});
  frames(1, {bl::InputEvent::KeyUp(bl::Key::I)});
  EXPECT_FALSE(Active("startEngin")) << "Start started the engine";
  frames(180, {bl::InputEvent::Stick(0, bl::InputEvent::Axis::RightTrigger, 1.0f)});
  EXPECT_GT(glm::distance(at(), start), 3.0f) << "the trigger once the engine runs";
  bl::Input::Reset();
}

TEST_F(FreeModeTest, NightLightsTheLampsAndTheHeadlightsAndEmptiesTheRoadsAndDayDoesNot) {
  Enter(1, 2);
  EXPECT_TRUE(Active("StreetLights"));
  EXPECT_TRUE(Active("Truck1/Headlight"));
  EXPECT_GT(Obj("StreetLights").transform().childCount(), 100);
  const int nightCars = Obj("Traffic").transform().childCount();
  Enter(1, 1);
  EXPECT_EQ(GameObject::FindPath("StreetLights"), nullptr);
  EXPECT_FALSE(Active("Truck1/Headlight"));
  // Quieter roads at night: half the cars of every route, one at least.
  const int dayCars = Obj("Traffic").transform().childCount();
  EXPECT_EQ(dayCars, 31);
  EXPECT_EQ(nightCars, 19);
  // An environment the game does not have is day.
  Enter(1, 7);
  EXPECT_EQ(GameObject::FindPath("StreetLights"), nullptr);
}

// The first stop of the ring: riders step off before those waiting get on, then the bus goes.
TEST_F(FreeModeTest, AtAStopRidersGetOffThenPassengersGetOn) {
  Enter(2, 1);
  std::string why;
  ASSERT_TRUE(autopilot::CareerAutopilot(true, why)) << why;
  auto stops = GameObject::FindObjectsOfType<RouteStopScript>();
  ASSERT_EQ(stops.size(), 6u);
  RouteStopScript* first = nullptr;
  for (RouteStopScript* s : stops)
    if (glm::length(s->transform().position() - glm::vec3(-296.0f, 0.0f, -90.0f)) < 5.0f) first = s;
  ASSERT_NE(first, nullptr);
  using P = RouteStopScript::Phase;
  auto until = [&](P phase, float limit) {
    for (float t = 0.0f; t < limit; t += kDt) {
      if (first->phase() == phase) return true;
      Step(1);
    }
    return false;
  };
  ASSERT_TRUE(until(P::Parked, 40.0f));
  EXPECT_TRUE(Obj("Truck2").GetComponent<bl::Rigidbody>()->isKinematic());
  EXPECT_FALSE(first->Riders->activeSelf());
  ASSERT_TRUE(until(P::Alighting, 5.0f));
  EXPECT_TRUE(first->Riders->activeSelf());
  // The first off stands at the door of the bus wherever in the bay it stopped.
  const glm::vec2 door = bus::BusModel(2).BoardingDoor();
  const glm::vec3 off = Obj("Truck2").transform().InverseTransformPoint(
      first->Riders->transform().GetChild(0)->position());
  EXPECT_NEAR(off.z, door.y, 0.1f);
  EXPECT_GT(off.x, 0.0f);
  EXPECT_LT(off.x, door.x);
  EXPECT_FALSE(first->Boarding->activeSelf());
  ASSERT_TRUE(until(P::Boarding, 30.0f));
  // Every rider reached the pavement and was counted; only now does the door count.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Active("Riders/Rider:" + std::to_string(i)));
  EXPECT_TRUE(first->Boarding->activeSelf());
  EXPECT_TRUE(Active("RouteStop/Characters/Passenger:0"));
  ASSERT_TRUE(until(P::Served, 30.0f));
  EXPECT_FALSE(Obj("Truck2").GetComponent<bl::Rigidbody>()->isKinematic());
  // The other stops still wait for the bus.
  for (RouteStopScript* s : stops) {
    if (s == first) continue;
    EXPECT_EQ(s->phase(), P::Waiting);
  }
}

// Ten minutes of game time with the autopilot lapping the ring road: it keeps moving, serves
// the ring's stops lap after lap, never ends or fails the drive, and memory stays flat.
TEST_F(FreeModeTest, TenMinutesOfLapsWithTrafficAndStops) {
  Enter(4, 2);
  std::string why;
  ASSERT_TRUE(autopilot::CareerAutopilot(true, why)) << why;
  Step(1);
  auto* pilot = GameObject::FindObjectOfType<autopilot::FreeModeAutopilot>();
  ASSERT_NE(pilot, nullptr);
  GameObject& bus = Obj("Truck4");
  // Out in the fields Country Road and Farm Lane cross on one roundabout: the cars that come
  // to it go round it with the island on their left, and leave it again.
  const auto map = levelfile::LevelFiles::Load(freemode::kMapFile, &why);
  ASSERT_TRUE(map) << why;
  const std::vector<levelfile::Roundabout> rings = levelfile::Roundabouts(map->streets);
  const auto country = std::find_if(rings.begin(), rings.end(), [&](const auto& r) {
    return map->streets[r.arms.front().street].name == "Country Road";
  });
  ASSERT_NE(country, rings.end());
  EXPECT_EQ(GameObject::FindObjectsOfType<RoundaboutGiveWay>().size(), rings.size());
  const auto cars = GameObject::FindObjectsOfType<bl::AIDriver>();
  int samplesOnRing = 0, clockwise = 0;
  std::vector<bool> onRing(cars.size(), false);
  const auto sampleRing = [&] {
    for (size_t i = 0; i < cars.size(); ++i) {
      const glm::vec3 p = cars[i]->transform().position();
      const glm::vec3 v = cars[i]->GetComponent<bl::Rigidbody>()->velocity();
      const glm::vec2 rel = glm::vec2(p.x, p.z) - country->centre;
      onRing[i] =
          glm::length(rel) > country->island + 1.0f && glm::length(rel) < country->radius - 1.0f;
      if (!onRing[i]) continue;
      ++samplesOnRing;
      // Counter-clockwise seen from above (x east, z north) turns rel towards +90 degrees.
      if (rel.x * v.z - rel.y * v.x < -0.5f) ++clockwise;
    }
  };
  long rssAtTwo = 0;
  float last = pilot->distance();
  for (int minute = 1; minute <= 10; ++minute) {
    for (int second = 0; second < 60; ++second) {
      Seconds(1.0f);
      sampleRing();
    }
    const float now = pilot->distance();
    EXPECT_GT(now - last, 200.0f) << "minute " << minute << ": the bus hardly moved";
    last = now;
    EXPECT_GT(bus.transform().up().y, 0.9f) << "minute " << minute << ": the bus is not upright";
    EXPECT_FALSE(GameplayScript::isGameComplete);
    EXPECT_FALSE(Active("GameFailDialog"));
    EXPECT_FALSE(Active("GameCompleteDialog"));
    if (minute == 2) rssAtTwo = ResidentKb();
  }
  EXPECT_GE(pilot->laps(), 1);
  // The ring's four stops on the first lap, and again once they have new passengers.
  EXPECT_GE(pilot->baysServed(), 5);
  EXPECT_LT(ResidentKb() - rssAtTwo, 8 * 1024) << "resident memory grew";
  EXPECT_GT(samplesOnRing, 0) << "no car came round the country roundabout";
  EXPECT_EQ(clockwise, 0) << "a car went round the country roundabout clockwise";
  EXPECT_EQ(std::count(onRing.begin(), onRing.end(), true), 0)
      << "a car is still on the country roundabout after ten minutes";
}

}  // namespace
