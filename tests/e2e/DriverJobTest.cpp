/*
 * Drives a bus through level 1 and checks what the level makes of it: stops served or skipped,
 * passengers on foot, held keys, the route guide, knocks and the ways to fail. A typical test
 * starts the level, puts the bus at a chosen pose, presses a control by its object's name and
 * steps with RunUntil, whose positive result is the time the condition took. KeyGate sends key
 * events instead, which need a new input frame before each step. FailReason runs one body over
 * three faults. Progress is read from shared counters such as RouteProgress and PassengerCount,
 * not from an object.
 */
#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "LevelFaultsFixture.h"
#include "content/bus/BusModelCatalog.h"
#include "controls/SpeedMeter.h"
#include "controls/VehicleStandardInput.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/LevelStars.h"
#include "gameplay/PauseMenuScript.h"
#include "gameplay/RouteProgress.h"
#include "gameplay/SettingsKeys.h"
#include "gameplay/complete1.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/BusVehicle.h"
#include "world/BayLogic.h"
#include "world/FinalPositionScript.h"
#include "world/ParkingPositionScript.h"

namespace e2e {
namespace {

using bl::GameObject;

// The driver's job on the real level 1: the stops, the bays.
class DriverJob : public LevelFaultsFixture {
 protected:
  // The result is dereferenced unchecked, so the level has to be loaded before this or any helper
  // built on it is called.
  ParkingPositionScript& Bay() { return *GameObject::FindObjectOfType<ParkingPositionScript>(); }
  // Where the bus stands along the first stop's bay, from its spot (negative: short of it).
  float AlongBay() { return Bay().transform().InverseTransformPoint(BusAt()).z; }
  // In m/s; the tests multiply by 3.6 where they speak of km/h.
  float Speed() { return Physics().forwardSpeed(); }
  // Puts the bus in the first stop's bay, at its entry (11 m short of the spot, clear of the
  // kerb's taper), rolling along it at `speed` m/s.
  void RollIntoTheBay(float speed) {
    const bl::Transform& bay = Bay().transform();
    // The offset is in the bay's own axes, so the bus lines up with the bay whichever way the
    // street runs.
    PlaceBus(bay.TransformPoint({-0.3f, 0.0f, -11.0f}), bay.rotation());
    // The bus settles first. A speed set before these steps would already be carrying it away from
    // the entry while they run.
    Step(20);
    Bus().GetComponent<bl::Rigidbody>()->setVelocity(bay.forward() * speed);
  }
};

TEST_F(DriverJob, DrivingPastTheStopsToTheFinishDoesNotCompleteTheLevel) {
  StartDriving();
  // On the last straight, before its counted gate, with both stops unserved.
  const glm::vec3 finish = Obj("Finish").transform().position();
  const glm::vec3 gate = Obj("Checkpoints").transform().GetChild(5)->position();
  // The height is dropped, so a slope between gate and finish neither tilts the bus nor stretches
  // the distances measured along this direction.
  const glm::vec3 along = glm::normalize(glm::vec3(finish.x - gate.x, 0.0f, finish.z - gate.z));
  PlaceBus(gate - along * 15.0f, bl::LookRotation(along));
  Press("SetRaceInputdown");
  // Ends once the bus is more than 10 m beyond the finish, measured along the straight. An ending
  // that begins also stops the wait, so a wrong completion shows up at once in the checks below
  // instead of after 90 seconds.
  const float reached = RunUntil(
      [&] { return glm::dot(BusAt() - finish, along) > 10.0f || Controller().endUnderway(); },
      90.0f);
  Release("SetRaceInputdown");
  ASSERT_GT(reached, 0.0f) << "the bus never got past the finish";
  EXPECT_GE(complete1::chkpoint, 1) << "the counted gate on the way was passed";
  EXPECT_EQ(RouteProgress::stopsToServe, 2);
  EXPECT_EQ(RouteProgress::stopsServed, 0);
  // An ending that starts late gets three more seconds to show itself.
  Seconds(3.0f);
  EXPECT_FALSE(Controller().endUnderway()) << "the finish ignored a bus that skipped its stops";
  EXPECT_FALSE(Active("GameCompleteDialog"));
}

TEST_F(DriverJob, RollingThroughABayAt20KmhDoesNotLockTheBus) {
  StartDriving();
  RollIntoTheBay(20.0f / 3.6f);
  // -1 means the bay has not been entered yet. If that never happens, the check below compares
  // -3.6 with 17 and fails.
  float entered = -1.0f;
  bool pedal = false;
  ASSERT_GT(RunUntil(
                [&] {
                  if (entered < 0.0f && Bay().inParkingPosition()) entered = Speed();
                  // The driver keeps 20 km/h on the throttle pedal.
                  const bool want = Speed() < 20.0f / 3.6f;
                  // Press and Release are sent only when the wish changes, so the pedal stays held
                  // in between. Above 20 km/h (5.56 m/s) the bus coasts until it drops below
                  // again.
                  if (want && !pedal) Press("SetRaceInputdown");
                  if (!want && pedal) Release("SetRaceInputdown");
                  pedal = want;
                  // 15 m past the spot is 26 m from where the bus was put down. A lock ends the
                  // loop too, since a locked bus would never get that far.
                  return AlongBay() > 15.0f || Bay().parked();
                },
                30.0f),
            0.0f);
  if (pedal) Release("SetRaceInputdown");
  EXPECT_GT(entered * 3.6f, 17.0f) << "rolled over the bay at about 20 km/h";
  EXPECT_FALSE(Bay().parked()) << "no lock for a bus that did not stop";
  EXPECT_GT(Speed() * 3.6f, 15.0f) << "nothing stopped the bus dead";
  EXPECT_EQ(Stderr(), "");
}

TEST_F(DriverJob, StoppingInTheBayLocksTheBusWhereItStopped) {
  StartDriving();
  // At 4 m/s from 11 m short, the bus rolls about 9 m before the brake goes on at 2 m short of the
  // spot.
  RollIntoTheBay(4.0f);
  // Brake for the spot as a driver would: the brake pedal, let go once the bus stands.
  ASSERT_GT(RunUntil([&] { return AlongBay() > -2.0f; }, 30.0f), 0.0f);
  Press("SetReverseInputdown");
  ASSERT_GT(RunUntil([&] { return Speed() < 0.2f; }, 10.0f), 0.0f);
  Release("SetReverseInputdown");
  // Taken before the bay fills, so the distance moved by the lock can be measured against it.
  const glm::vec3 stopped = BusAt();
  EXPECT_LT(std::abs(AlongBay()), 2.0f) << "stopped inside the markings";
  const float locked = RunUntil([&] { return Bay().parked(); }, 3.0f);
  ASSERT_GT(locked, 0.0f) << "the bay never filled for a bus standing in it";
  EXPECT_LT(locked, 1.5f) << "a second of standing fills it";
  const glm::vec3 now = BusAt();
  // Only the ground distance counts, with 0.1 m of slack on top of the largest nudge the bay
  // allows.
  EXPECT_LE(glm::length(glm::vec2(now.x - stopped.x, now.z - stopped.z)),
            world::bay::kMostNudge + 0.1f)
      << "the lock squares the bus where it stands, it does not jump it";
  EXPECT_TRUE(Active("OpenGateButton"));
  EXPECT_EQ(Stderr(), "");
}

// Stopped off-centre, the bus is locked where it stands: the passengers walk to its door, not
// to where the door would be at the bay's spot, and never through its side.
TEST_F(DriverJob, PassengersWalkToTheDoorOfABusParkedOffItsSpot) {
  StartDriving();
  const bl::Transform& bay = Bay().transform();
  {
    // Half a metre across and 1.5 m along is about 1.58 m off the spot. That leaves the two door
    // positions further apart than the 1 m asked for below, so a walk to the wrong one cannot
    // pass.
    const glm::vec3 off{0.5f, 0.0f, 1.5f};
    PlaceBus(bay.TransformPoint(off), bay.rotation());
    ASSERT_GT(RunUntil([&] { return Bay().parked(); }, 5.0f), 0.0f);
    const bus::BusModelData& model = bus::BusModel(1);
    const glm::vec2 door = model.BoardingDoor();
    // The door is a point in the bus's plan, x across and y along, so its y goes into the z of the
    // bus's local space.
    const glm::vec3 doorAt = Bus().transform().TransformPoint({door.x, 0.0f, door.y});
    const glm::vec3 spotDoor = bay.TransformPoint({door.x, 0.0f, door.y});
    ASSERT_GT(glm::length(glm::vec2(doorAt.x - spotDoor.x, doorAt.z - spotDoor.z)), 1.0f)
        << "the bus stands well off the spot's door";
    Tap("OpenGateButton");
    bl::Transform* group = bay.Find("Characters");
    ASSERT_NE(group, nullptr);
    std::array<glm::vec3, 3> last{};
    const float boarded = RunUntil(
        [&] {
          for (int i = 0; i < 3; ++i) {
            bl::GameObject& p = group->GetChild(i)->gameObject();
            // A passenger who is not active is skipped, so the array keeps the place where each
            // was last seen, which is compared with the door at the end.
            if (!p.activeSelf()) continue;
            last[static_cast<size_t>(i)] = p.transform().position();
            const glm::vec3 in = Bus().transform().InverseTransformPoint(p.transform().position());
            // Worked out in the bus's own axes. The 5 cm taken off the half width lets a passenger
            // brush the side without counting as inside; being inside is accepted only within 0.6
            // m of the door.
            const bool inside = std::abs(in.x) < bus::BusModelData::kHalfWidth - 0.05f &&
                                std::abs(in.z) < model.length * 0.5f;
            const bool atDoor = glm::length(glm::vec2(in.x - door.x, in.z - door.y)) < 0.6f;
            EXPECT_FALSE(inside && !atDoor) << "passenger " << i << " walked into the bus's side";
          }
          return ParkingPositionScript::PassengerCount >= 3;
        },
        40.0f);
    ASSERT_GT(boarded, 0.0f) << "the three never got on";
    for (size_t i = 0; i < last.size(); ++i)
      EXPECT_LT(glm::length(glm::vec2(last[i].x - doorAt.x, last[i].z - doorAt.z)), 0.5f)
          << "passenger " << i << " got on away from the door";
  }
  EXPECT_EQ(Stderr(), "");
}

// The riders at the final stop queue in the aisle of the bus where it was locked, step out of
// its door and walk to their spots on the pavement; they once started at the bay's spot and
// walked out through the side of a bus parked off it.
TEST_F(DriverJob, RidersGetOffByTheDoorOfABusParkedOffItsSpot) {
  StartDriving();
  GameObject& finalStop = Obj("bus1FinalPosition");
  finalStop.SetActive(true);  // as the first stop's departure does
  auto* stop = finalStop.GetComponent<FinalPositionScript>();
  ASSERT_NE(stop, nullptr);
  const bl::Transform& bay = finalStop.transform();
  PlaceBus(bay.TransformPoint({0.3f, 0.0f, 1.5f}), bay.rotation());
  ASSERT_GT(RunUntil([&] { return stop->parked(); }, 5.0f), 0.0f);
  const bus::BusModelData& model = bus::BusModel(1);
  const glm::vec2 door = model.BoardingDoor();
  const bl::Transform& bus = Bus().transform();
  // Checked after the lock, because the lock may shift the bus. On the spot itself, riders
  // starting from the wrong place would look right.
  ASSERT_GT(std::abs(bay.InverseTransformPoint(bus.position()).z), 1.0f)
      << "locked well off the spot";
  bl::Transform& riders = Obj("bus1FinalPosition/Characters").transform();
  ASSERT_EQ(riders.childCount(), 3);
  ASSERT_GT(RunUntil([&] { return riders.gameObject().activeSelf(); }, 3.0f), 0.0f)
      << "the doors open by themselves";
  const glm::vec3 first = bus.InverseTransformPoint(riders.GetChild(0)->position());
  EXPECT_NEAR(first.z, door.y, 0.1f) << "the first in the queue stands at the door";
  // Between the centre line and the door: on the door's side, yet still inside the bus.
  EXPECT_GT(first.x, 0.0f);
  EXPECT_LT(first.x, door.x);
  // Each leaves the bus's outline where its door is.
  std::array<glm::vec3, 3> was{};
  // The queue's starting places are the first "previous frame", so a rider who steps out in the
  // very first frame is noticed too.
  for (int i = 0; i < 3; ++i) was[i] = bus.InverseTransformPoint(riders.GetChild(i)->position());
  std::array<bool, 3> out{};
  ASSERT_GT(RunUntil(
                [&] {
                  for (int i = 0; i < 3; ++i) {
                    bl::Transform& p = *riders.GetChild(i);
                    if (!p.gameObject().activeSelf()) continue;
                    const glm::vec3 in = bus.InverseTransformPoint(p.position());
                    // The crossing is the frame in which a rider's sideways distance goes from
                    // under the half width to at least it. A rider who left through the front or
                    // back would cross that line later, with a z far from the door, and fail the
                    // check as well.
                    if (std::abs(was[i].x) < bus::BusModelData::kHalfWidth &&
                        std::abs(in.x) >= bus::BusModelData::kHalfWidth) {
                      out[i] = true;
                      EXPECT_NEAR(in.z, door.y, model.doorWidth * 0.5f)
                          << "rider " << i << " stepped out through the bus's side";
                    }
                    was[i] = in;
                  }
                  return FinalPositionScript::PassengerCount >= 3;
                },
                30.0f),
            0.0f)
      << "the three never got to their spots";
  // Catches a rider who reached the count without ever being seen to cross the side.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(out[i]) << "rider " << i << " got out of the bus";
  EXPECT_EQ(Stderr(), "");
}

// Every driving key held down, as a player mashing the keyboard would.
const bl::Key kDrivingKeys[] = {bl::Key::Up, bl::Key::W, bl::Key::Right, bl::Key::Space};

class KeyGate : public DriverJob {
 protected:
  // Only sends the events; no time passes until the caller steps.
  void HoldKeys(bool down) {
    for (bl::Key k : kDrivingKeys)
      bl::Input::Handle(down ? bl::InputEvent::KeyDown(k) : bl::InputEvent::KeyUp(k));
  }
  // Frames as the app runs them: each one starts a new input frame, so a key press is an
  // edge of one frame and held keys ease in.
  void KeySeconds(float seconds) {
    // Adding a half rounds to the nearest frame, so float error cannot lose one: 2 * kDt gives
    // 2.5, cut to 2 frames.
    for (int f = 0; f < static_cast<int>(seconds / kDt + 0.5f); ++f) {
      bl::Input::BeginFrame(kDt);
      Step(1);
    }
  }
  // Down and up go into two successive input frames with a step after each, so the game sees both
  // edges. BeginFrame has to come before Handle, or the new frame would end the edge before the
  // step could see it.
  void Key(bl::Key k) {
    bl::Input::BeginFrame(kDt);
    bl::Input::Handle(bl::InputEvent::KeyDown(k));
    Step(1);
    bl::Input::BeginFrame(kDt);
    bl::Input::Handle(bl::InputEvent::KeyUp(k));
    Step(1);
  }
  float Moved(glm::vec3 from) { return glm::length(BusAt() - from); }
};

TEST_F(KeyGate, NoKeyMovesTheBusBeforeTheObjectivesOkAndTheEngineStart) {
  LoadLevel1();
  KeySeconds(1.0f);
  const glm::vec3 start = BusAt();
  // These keys stay down through the stick and the objective's OK, so the test also covers keys
  // that were held before the level's clock started.
  HoldKeys(true);
  KeySeconds(3.0f);
  EXPECT_LT(Moved(start), 0.05f) << "under the objective dialog";
  bl::Input::SetAxisOverride("Vertical", 1.0f);  // a controller's stick pushed
  KeySeconds(1.0f);
  EXPECT_LT(Moved(start), 0.05f) << "the controller is held too";
  bl::Input::ClearAxisOverride("Vertical");

  Key(bl::Key::Return);  // the objective's OK
  EXPECT_FALSE(Active("ObjectiveDialog"));
  EXPECT_TRUE(GameplayScript::isGameStarted);
  KeySeconds(3.0f);
  EXPECT_LT(Moved(start), 0.05f) << "the clock runs, the engine does not";
  EXPECT_EQ(Physics().throttleInput(), 0.0f);

  // Let go before the ignition, so the drive that follows comes from a fresh press of Up alone.
  HoldKeys(false);
  Key(bl::Key::I);  // the ignition key, or a controller's Start
  EXPECT_TRUE(VehicleStandardInput::isneutral);
  EXPECT_FALSE(Active("startEngin")) << "its button went as a tap would take it";
  bl::Input::Handle(bl::InputEvent::KeyDown(bl::Key::Up));
  KeySeconds(3.0f);
  bl::Input::Handle(bl::InputEvent::KeyUp(bl::Key::Up));
  EXPECT_GT(Moved(start), 2.0f) << "now the keys drive";
  EXPECT_EQ(Stderr(), "");
}

TEST_F(KeyGate, TheDoorsKeyOpensTheDoorsAtAStop) {
  StartDriving();
  RollIntoTheBay(0.0f);
  const glm::vec3 spot = Bay().transform().position();
  // Standing right on the spot, the bus needs no driving or braking for the bay to fill.
  PlaceBus(spot, Bay().transform().rotation());
  ASSERT_GT(RunUntil([&] { return Bay().parked(); }, 3.0f), 0.0f);
  ASSERT_TRUE(Active("OpenGateButton"));
  Key(bl::Key::O);
  EXPECT_FALSE(Active("OpenGateButton")) << "the doors opened, as the button does";
  EXPECT_GT(RunUntil([] { return ParkingPositionScript::PassengerCount == 3; }, 20.0f), 0.0f);
  EXPECT_TRUE(Active("cha"));
  EXPECT_EQ(Obj("cha/Caption").GetComponent<bl::ui::Text>()->text, "ON BOARD 3")
      << "the badge counts the riders";
}

TEST_F(KeyGate, EscapePausesTheLevelAndResumesItFromThePauseDialog) {
  StartDriving();
  Key(bl::Key::Escape);
  EXPECT_TRUE(Active("PauseDialog"));
  EXPECT_TRUE(PauseMenuScript::isGamePaused);
  // The dialog and the flag are checked right after the key, the time scale only after two more
  // frames.
  KeySeconds(2 * kDt);
  EXPECT_EQ(bl::Time::timeScale, 0.0f);
  const float clock = Controller().currentTime;
  // Frames still run while the time scale is 0, so the clock has to stay exactly equal, not just
  // close.
  KeySeconds(30 * kDt);
  EXPECT_EQ(Controller().currentTime, clock) << "the countdown holds";
  Key(bl::Key::Escape);
  EXPECT_FALSE(Active("PauseDialog"));
  EXPECT_FALSE(PauseMenuScript::isGamePaused);
  EXPECT_EQ(bl::Time::timeScale, 1.0f);
  EXPECT_TRUE(Active("PauseButtonClicked")) << "the driving controls are back";
  KeySeconds(1.0f);
  EXPECT_LT(Controller().currentTime, clock);
  EXPECT_EQ(Stderr(), "");
}

TEST_F(KeyGate, EscapeOnTheObjectiveOrAResultDialogGoesHome) {
  // Loaded without StartDriving, which leaves the objective dialog up for Escape to act on.
  LoadLevel1();
  Key(bl::Key::Escape);
  KeySeconds(2 * kDt);
  ASSERT_NE(bl::SceneManager::current(), nullptr);
  EXPECT_EQ(bl::SceneManager::current()->name(), "MainMenu") << "from the objective dialog";

  StartDriving();
  // Fails the level by a direct call, so no crash or timeout has to be driven first.
  Controller().GameFailforAdsCalling();
  ASSERT_GT(RunUntil([&] { return Active("GameFailDialog"); }, 5.0f), 0.0f);
  Key(bl::Key::Escape);
  KeySeconds(2 * kDt);
  EXPECT_EQ(bl::SceneManager::current()->name(), "MainMenu") << "from the failed dialog";
  // A time scale left at 0 would carry over into the menu and freeze it.
  EXPECT_EQ(bl::Time::timeScale, 1.0f);
}

TEST_F(KeyGate, TheGuideShowsTheWayToTheNextStopAndTheGKeySwitchesItOff) {
  StartDriving();
  KeySeconds(0.6f);
  ASSERT_TRUE(Active("board"));
  const glm::vec3 to = Bay().transform().position() - BusAt();
  // Ground distance, cut and not rounded: 41.9 m is expected to read as 41.
  const int metres = static_cast<int>(std::sqrt(to.x * to.x + to.z * to.z));
  EXPECT_EQ(Obj("board/distance").GetComponent<bl::ui::Text>()->text,
            "STOP " + std::to_string(metres) + " m");
  // The arrow points at the stop: turned clockwise as far as the stop lies right of the bus.
  const glm::vec3 local = Bus().transform().InverseTransformPoint(Bay().transform().position());
  // Measured from the nose (+z) towards the right (+x), so a stop 10 m ahead and 10 m to the right
  // gives 45 degrees.
  const float bearing = std::atan2(local.x, local.z);
  // With the stop dead ahead, an arrow that never turned would pass too. At 10 degrees its x would
  // already be off by 0.17, well over the 0.02 allowed.
  ASSERT_GT(std::abs(glm::degrees(bearing)), 10.0f) << "the stop lies off the bus's nose";
  const auto c = Obj("board/arrow").GetComponent<bl::ui::RectTransform>()->GetWorldCorners();
  // The edge from corner 0 to corner 1 is the arrow's up. Unturned it is (0, 1); turned clockwise
  // by the bearing it is (sin, cos), so 30 degrees gives (0.5, 0.87).
  const glm::vec2 up = glm::normalize(glm::vec2(c[1] - c[0]));
  EXPECT_NEAR(up.x, std::sin(bearing), 0.02f);
  EXPECT_NEAR(up.y, std::cos(bearing), 0.02f);
  Key(bl::Key::G);
  EXPECT_FALSE(Active("board"));
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::RouteGuide, 1), 0) << "the choice is kept";
  Key(bl::Key::G);
  EXPECT_TRUE(Active("board"));
  Key(bl::Key::Escape);
  EXPECT_FALSE(Active("board")) << "not over the pause dialog";
  Tap("PauseDialog/GuideButtonClicked");
  EXPECT_EQ(bl::SettingsStore::GetInt(keys::RouteGuide, 1), 0);
  EXPECT_EQ(Obj("PauseDialog/GuideButtonClicked/Caption").GetComponent<bl::ui::Text>()->text,
            "GUIDE: OFF");
  // Back in the level, so a hidden board now comes from the stored choice and not from the dialog.
  Key(bl::Key::Escape);
  KeySeconds(0.6f);
  EXPECT_FALSE(Active("board")) << "switched off from the pause dialog";
}

TEST_F(DriverJob, TheLevelSelectionShowsTheBestStarsOfEachCareerLevel) {
  bl::SettingsStore::SetInt(keys::BestStarsKey(2), 2);
  ASSERT_TRUE(bl::SceneManager::LoadSceneNow("LevelSelection")) << bl::SceneManager::lastError();
  Step(2);
  // Cards and stars count from 0 while the stored key counts levels from 1: level 2 is card 1, and
  // its third star is star 2.
  auto lit = [&](int card, int star) {
    const std::string path =
        "levls:" + std::to_string(card) + "/Stars/Star:" + std::to_string(star);
    return Obj(path).GetComponent<bl::ui::Image>()->color.b < 0.2f;  // yellow, not slate
  };
  EXPECT_TRUE(lit(1, 0));
  EXPECT_TRUE(lit(1, 1));
  EXPECT_FALSE(lit(1, 2)) << "level 2: two of three";
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(lit(0, i)) << "level 1 not won yet";
}

TEST_F(DriverJob, ShovingATrafficCarIsAHardKnockThatCostsAStar) {
  StartDriving();
  // A car of the ring road stands still; the bus comes up behind it at speed.
  auto* car = GameObject::FindObjectOfType<bl::AIDriver>();
  ASSERT_NE(car, nullptr);
  // With its driver off, the car stays put to be hit. Its pose is read only after the steps, since
  // the bus's starting point is laid out from it.
  car->setEnabled(false);
  Step(30);
  const bl::Transform& t = car->transform();
  const glm::vec3 f = glm::normalize(glm::vec3(t.forward().x, 0.0f, t.forward().z));
  PlaceBus(glm::vec3(t.position().x, 0.0f, t.position().z) - f * 40.0f, bl::LookRotation(f));
  Step(10);
  Press("SetRaceInputdown");
  const float hit = RunUntil([] { return RouteProgress::hardHits > 0; }, 20.0f);
  Release("SetRaceInputdown");
  ASSERT_GT(hit, 0.0f) << "the knock was not counted";
  // Contact can go on after the first touch; these seconds show that it is not counted again.
  Seconds(2.0f);
  EXPECT_EQ(RouteProgress::hardHits, 1) << "one shove is one knock";
  EXPECT_FALSE(Controller().endUnderway()) << "a knock costs a star, it does not fail the level";
  EXPECT_EQ(LevelStars::Count(100.0f, 160.0f, RouteProgress::hardHits), 2);
}

// The crash cameras: nothing solid stands between the road works' camera and the bus that has
// run into them (the houses of the street, their awnings and pillars kept it from view).
TEST_F(DriverJob, TheCrashCameraSeesTheBusInTheRoadWorks) {
  StartDriving();
  const glm::vec3 works = Obj("CrashVolume").transform().position();
  PlaceBus(works - glm::vec3(0, 0, 25.0f), bl::EulerToQuat({0, 0, 0}));
  Press("SetRaceInputdown");
  ASSERT_GT(RunUntil([&] { return Active("CrashVolume/PCamera"); }, 20.0f), 0.0f);
  Release("SetRaceInputdown");
  const glm::vec3 eye = Obj("CrashVolume/PCamera").transform().position();
  const glm::vec3 bus = BusAt() + glm::vec3(0, 1.0f, 0);
  bl::RaycastHit hit;
  // The ray ends 7 m before the point aimed at, so the bus's own body is not taken for an
  // obstacle.
  const bool blocked = bl::Physics::Raycast(eye, glm::normalize(bus - eye), hit,
                                            glm::length(bus - eye) - 7.0f);  // short of the bus
  EXPECT_FALSE(blocked) << "in the way: "
                        << (hit.collider ? hit.collider->gameObject().name() : std::string("?"))
                        << " at " << hit.distance << " m";
  const glm::vec3 look = Obj("CrashVolume/PCamera").transform().forward();
  // A dot product of 0.9 allows about 26 degrees between the camera's axis and the bus.
  EXPECT_GT(glm::dot(look, glm::normalize(bus - eye)), 0.9f) << "the bus is in the middle of it";
}

TEST_F(DriverJob, TheSpeedometerDialIsScaledToWhatTheBusReaches) {
  StartDriving();
  EXPECT_TRUE(GameObject::FindPath("SpeedMeter/Dial/Mark:100") != nullptr ||
              GameObject::FindPath("SpeedMeter/Mark:100") != nullptr);
  EXPECT_EQ(GameObject::FindPath("SpeedMeter/Mark:300"), nullptr) << "no 300 the bus never sees";
  Press("SetRaceInputdown");
  Seconds(12.0f);
  auto* meter = Obj("SpeedMeter").GetComponent<SpeedMeter>();
  ASSERT_NE(meter, nullptr);
  const float shown = meter->shownSpeed();
  EXPECT_GT(shown, 30.0f);
  // 240 degrees for the dial's 100: 2.4 degrees a unit, clockwise.
  EXPECT_NEAR(meter->needleAngle(), -2.4f * shown, 0.01f);
  Release("SetRaceInputdown");
}

// --- The failed dialog says why ------------------------------------------------------------

enum class Fault { TimeUp, Water, Crash };

struct FailCase {
  // The reason is both the text expected in the dialog and what the operator below prints for the
  // case.
  Fault fault;
  const char* reason;
};

// Lets GoogleTest name the case by its reason in messages instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const FailCase& c) {
  return os << c.reason;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class FailReason : public DriverJob, public testing::WithParamInterface<FailCase> {};

TEST_P(FailReason, TheFailedDialogNamesWhatEndedTheLevel) {
  StartDriving();
  const FailCase& c = GetParam();
  switch (c.fault) {
    case Fault::TimeUp:
      Controller().currentTime = 1.0f;
      break;
    case Fault::Water: {
      const bl::Transform& pond = Obj("FailVolume").transform();
      // 20 m out on the pond's negative x side, turned 90 degrees so that the nose points along
      // its x axis, towards the middle.
      PlaceBus(pond.TransformPoint({-20.0f, 0.0f, 0.0f}),
               pond.rotation() * bl::EulerToQuat({0, 90.0f, 0}));
      Press("SetRaceInputdown");
      break;
    }
    case Fault::Crash: {
      const glm::vec3 works = Obj("CrashVolume").transform().position();
      PlaceBus(works - glm::vec3(0, 0, 25.0f), bl::EulerToQuat({0, 0, 0}));
      Press("SetRaceInputdown");
      break;
    }
  }
  ASSERT_GT(RunUntil([&] { return Active("GameFailDialog"); }, 40.0f), 0.0f);
  EXPECT_EQ(Obj("GameFailDialog/Reason").GetComponent<bl::ui::Text>()->text, c.reason);
  EXPECT_TRUE(Active("GameFailDialog/Reason"));
}

// GoogleTest takes only letters, digits and underscores in these names, so the reason with its
// spaces cannot serve.
std::string FaultName(const testing::TestParamInfo<FailCase>& i) {
  switch (i.param.fault) {
    case Fault::TimeUp:
      return "TimeUp";
    case Fault::Water:
      return "Water";
    case Fault::Crash:
      return "Crash";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Level1, FailReason,
                         testing::Values(FailCase{Fault::TimeUp,
                                                  "Time is up: the last stop was not reached."},
                                         FailCase{Fault::Water, "The bus drove into the water."},
                                         FailCase{Fault::Crash, "The bus crashed."}),
                         FaultName);

}  // namespace
}  // namespace e2e
