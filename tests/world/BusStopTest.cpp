/*
 * Plays a bus stop from the bus's arrival to its departure, or to the end of the level at a final
 * stop. Build lays out one bay of either kind, DriveIn sets the bus down in it and
 * SecondsUntilParked steps frames until the bay locks the bus. From there passengers walk to a
 * volume that counts them, and the third one triggers what follows. The counts are static members
 * of the two stop classes, so they outlive a bay and a test, and two tests spoil them beforehand
 * to show that a new bay starts from zero. The last test skips Build and checks only how riders'
 * walks follow the door.
 */
#include <array>
#include <ostream>

#include "WorldFixture.h"
#include "content/ui/LevelUiWidgets.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAutomation.h"
#include "platform/vehicle/PathMover.h"
#include "world/BayLogic.h"
#include "world/FinalPositionScript.h"
#include "world/ParkingPositionScript.h"
#include "world/PassengerEndPosition.h"
#include "world/PassengerEndPositionFinalPosition.h"

namespace world_test {
namespace {

using bl::GameObject;

// The bay stands at (40, 0, 60), turned 30 degrees; the bus waits 30 m behind it.
constexpr glm::vec3 kBay{40.0f, 0.0f, 60.0f};
// A bay turned off the world's axes makes any mix-up of its own right and ahead with world x and z
// show up as a wrong position.
constexpr float kBayYaw = 30.0f;
// Well clear of the bay's volume, so setting the bus here amounts to driving out.
constexpr glm::vec3 kAway{40.0f, 1.15f, 20.0f};
// Passengers walk to a door volume 3 m to the bay's right, from 2, 4 and 6 m beyond it.
constexpr float kDoorRight = 3.0f;

// What a bay needs from the scene, built the way a level's builder lays it out.
struct BayScene {
  GameObject* bay = nullptr;
  GameObject* marker = nullptr;
  bl::ui::Image* image = nullptr;
  GameObject* mainCamera = nullptr;
  GameObject* parkingCamera = nullptr;
  // Set only for an intermediate bay, like finals below; a final bay leaves both null.
  GameObject* gate = nullptr;
  GameObject* cha = nullptr;
  std::array<GameObject*, 2> buses{};
  std::array<GameObject*, 2> doors{};
  std::array<GameObject*, 5> finals{};
  std::array<GameObject*, 3> passengers{};
};

// Turns an offset in the bay's frame into a world point. The height y is taken as it is, unturned.
// BayPoint(3, 0) gives about (42.6, 0, 58.5).
glm::vec3 BayPoint(float right, float ahead, float y = 0.0f) {
  const glm::vec3 p = bl::EulerToQuat({0, kBayYaw, 0}) * glm::vec3(right, 0, ahead);
  return kBay + glm::vec3(p.x, y, p.z);
}

class BusStopTest : public WorldFixture {
 protected:
  // Builds an intermediate bay (final == false) or a final one.
  BayScene Build(bool final) {
    // The indicator, the parking camera, cha, the gate button and the final stops all start
    // hidden, so a later check that one is active shows that the bay switched it on.
    BayScene s;
    GameObject* canvas = level_ui::MakeCanvas("StopUI", 5);
    s.image = &level_ui::MakeImage("parkingImage", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200},
                                   glm::vec4(1.0f));
    s.image->setFillAmount(0.0f);
    s.image->gameObject().SetActive(false);
    // Looked up and not created: the fixture's scene has to hold a camera of this name already.
    s.mainCamera = GameObject::Find("Main Camera");
    s.parkingCamera = GameObject::Create("ParkingCamera");
    s.parkingCamera->SetActive(false);
    s.cha = GameObject::Create("cha");
    s.cha->SetActive(false);

    s.buses[0] = Body("Truck1", "Player", kAway, {2.5f, 3.2f, 12.0f});
    // Stands 0.3 m higher than the first bus and is hidden, which lets the locking test check that
    // each bus keeps its own height and that a hidden one is moved too.
    s.buses[1] = Body("Truck2", "Player", kAway + glm::vec3(0, 0.3f, -20), {2.5f, 3.2f, 10.0f});
    s.buses[1]->SetActive(false);
    for (int i = 0; i < 2; ++i) {
      s.doors[i] = GameObject::Create("busanim:" + std::to_string(i), s.buses[i]);
      s.doors[i]->AddComponent<bl::Animator>();
    }

    s.bay = Volume(final ? "bus1FinalPosition" : "ParkingPosition", kBay + glm::vec3(0, 1.5f, 0),
                   {1.0f, 3.0f, 1.0f});
    s.bay->transform().setRotation(bl::EulerToQuat({0, kBayYaw, 0}));
    s.marker = GameObject::Create("Marker", s.bay);
    GameObject* group = GameObject::Create("Characters", s.bay);
    // Getting on, they start 5, 7 and 9 m to the right and walk to the door at 3, so 2, 4 and 6 m.
    // Getting off, they start at 3, 1.5 and 0 m and walk out to 9. The different distances spread
    // the arrivals over time.
    for (int i = 0; i < 3; ++i) {
      // Getting on: from beyond the door to it. Getting off: from the door outwards.
      const glm::vec3 start = final ? BayPoint(kDoorRight - 1.5f * i, 0, 0.9f)
                                    : BayPoint(kDoorRight + 2.0f * (i + 1), 0, 0.9f);
      const glm::vec3 end =
          final ? BayPoint(kDoorRight + 6.0f, 0, 0.9f) : BayPoint(kDoorRight, 0, 0.9f);
      GameObject* p = GameObject::Create("Passenger:" + std::to_string(i), group);
      p->setTag("passengers");
      p->transform().setPosition(start);
      p->AddComponent<bl::CapsuleCollider>().setRadius(0.25f);
      auto& rb = p->AddComponent<bl::Rigidbody>();
      // Kinematic, so the mover alone decides where a passenger goes and gravity has no say.
      rb.setIsKinematic(true);
      auto& mover = p->AddComponent<bl::PathMover>();
      mover.SetPath({end});
      // Switched off until the doors open; otherwise the passengers would set off while the bus is
      // still arriving.
      mover.setEnabled(false);
      p->AddComponent<bl::Animator>();
      s.passengers[i] = p;
    }

    std::vector<GameObject*> buses(s.buses.begin(), s.buses.end());
    std::vector<GameObject*> doors(s.doors.begin(), s.doors.end());
    if (final) {
      group->SetActive(false);
      // At 7 m to the right, 2 m before the path's end at 9, so each passenger walks into the
      // volume before the path runs out.
      GameObject* end = Volume("End", BayPoint(kDoorRight + 4.0f, 0, 1.0f), {0.5f, 2.0f, 0.5f});
      end->AddComponent<PassengerEndPositionFinalPosition>();
      // As in the other branch, the fields are filled before the Step at the end of Build, so the
      // stop's first frame finds them set.
      auto& stop = s.bay->AddComponent<FinalPositionScript>();
      stop.parkingImage = s.image;
      stop.MainCamera = s.mainCamera;
      stop.ParkingCamera = s.parkingCamera;
      stop.Buses = buses;
      stop.Characters = group;
      stop.busanim = doors;
    } else {
      GameObject* door = Volume("Door", BayPoint(kDoorRight, 0, 1.0f), {0.5f, 2.0f, 0.5f});
      door->AddComponent<PassengerEndPosition>().cha = s.cha;
      auto& stop = s.bay->AddComponent<ParkingPositionScript>();
      for (int i = 0; i < 5; ++i) {
        // Named bus1FinalPosition to bus5FinalPosition. Index i belongs to bus i + 1, an offset
        // the checks on finals depend on.
        s.finals[i] = GameObject::Create("bus" + std::to_string(i + 1) + "FinalPosition");
        s.finals[i]->SetActive(false);
      }
      // The callback keeps a plain pointer to the stop, so it may be pressed only while the bay
      // exists. The bay removes itself on departure.
      s.gate = &level_ui::MakeButton("OpenGateButton", canvas, {0.5f, 0.2f}, {0, 0}, {400, 160},
                                     glm::vec4(1.0f), "OPEN DOORS",
                                     [p = &stop] { p->DoorOpenButtonClicked(); })
                    .gameObject();
      s.gate->SetActive(false);
      stop.parkingImage = s.image;
      stop.MainCamera = s.mainCamera;
      stop.ParkingCamera = s.parkingCamera;
      stop.Buses = buses;
      stop.Characters = group;
      stop.OpenGateButton = s.gate;
      stop.bus1FinalPosition = s.finals[0];
      stop.bus2FinalPosition = s.finals[1];
      stop.bus3FinalPosition = s.finals[2];
      stop.bus4FinalPosition = s.finals[3];
      stop.bus5FinalPosition = s.finals[4];
      stop.busanim = doors;
    }
    Step(1);
    return s;
  }

  // Stopped in the bay, square to it, 0.3 m from its spot.
  void DriveIn(BayScene& s) {
    // Sets the bus down in one move, so it arrives already standing still. The height equals
    // kAway's, which keeps the height checks valid.
    s.buses[0]->transform().setPosition(BayPoint(0.3f, 0.0f, 1.15f));
    s.buses[0]->transform().setRotation(bl::EulerToQuat({0, kBayYaw, 0}));
  }
  void DriveOut(BayScene& s) { s.buses[0]->transform().setPosition(kAway); }
  // Runs frames until the bay has locked the bus, at most `limit` seconds.
  template <class Stop>
  float SecondsUntilParked(Stop& stop, float limit) {
    // Looks after every frame, so a success returns at least one frame's time and -1 can only mean
    // that the limit ran out; callers test for a value above 0. A template because both stop
    // classes are used, and parked() is all it needs from them.
    for (int f = 1; f <= static_cast<int>(limit / kDt); ++f) {
      Step(1);
      if (stop.parked()) return static_cast<float>(f) * kDt;
    }
    return -1.0f;
  }
  bool Bool(GameObject* o, const char* p) { return o->GetComponent<bl::Animator>()->GetBool(p); }
  bool Kinematic(GameObject* o) { return o->GetComponent<bl::Rigidbody>()->isKinematic(); }
};

TEST_F(BusStopTest, LeavingBeforeTheIndicatorIsFullEmptiesItAndReentryStartsAgain) {
  BayScene s = Build(false);
  auto& stop = *s.bay->GetComponent<ParkingPositionScript>();
  DriveIn(s);
  // The indicator fills by 1 a second, so 0.6 s gives 0.6; the tolerance of 0.05 is three frames.
  Seconds(0.6f);
  EXPECT_TRUE(s.image->gameObject().activeSelf());
  EXPECT_NEAR(s.image->fillAmount(), 0.6f, 0.05f);
  DriveOut(s);
  Step(3);
  EXPECT_FALSE(s.image->gameObject().activeSelf());
  EXPECT_EQ(s.image->fillAmount(), 0.0f);
  EXPECT_FALSE(stop.parked());

  DriveIn(s);
  // A full second again from empty; the fill counts from the first frame in the volume.
  const float t = SecondsUntilParked(stop, 3.0f);
  // Had the 0.6 from the first visit been kept, the bus would lock after about 0.4 s and fail
  // here. The upper bound leaves six frames of slack.
  EXPECT_GT(t, 1.0f);
  EXPECT_LT(t, 1.1f);
}

TEST_F(BusStopTest, OnlyThePlayerSetsTheBayOff) {
  BayScene s = Build(false);
  auto& stop = *s.bay->GetComponent<ParkingPositionScript>();
  for (const char* tag : {"Bus 1", "passengers", "Untagged"}) {
    GameObject* other = Body(std::string("other-") + tag, tag, kBay + glm::vec3(0, 1, 0));
    // Longer than the full second a bus needs, so a tag wrongly accepted would have time to fill
    // the indicator.
    Seconds(1.5f);
    EXPECT_FALSE(stop.inParkingPosition()) << tag;
    EXPECT_FALSE(s.image->gameObject().activeSelf()) << tag;
    // Takes this body out of the volume before the next tag is tried, so each tag is tested alone.
    other->SetActive(false);
  }
}

TEST_F(BusStopTest, StoppedClockNeitherFillsTheIndicatorNorRunsTheDeparture) {
  BayScene s = Build(false);
  auto& stop = *s.bay->GetComponent<ParkingPositionScript>();
  DriveIn(s);
  Seconds(0.5f);
  const float fill = s.image->fillAmount();
  bl::Time::timeScale = 0.0f;
  Seconds(3.0f);
  // Compared exactly: with the clock stopped even one frame's worth of filling is wrong.
  EXPECT_EQ(s.image->fillAmount(), fill);
  EXPECT_FALSE(stop.parked());

  bl::Time::timeScale = 1.0f;
  // Half the fill is left from before the pause, so about 0.5 s is enough and the limit of 1 s
  // would catch a fill that had started over.
  ASSERT_GT(SecondsUntilParked(stop, 1.0f), 0.0f);
  // Starts the departure directly, without the doors or any passengers. The 5 s that follow exceed
  // the 3 s wait, so a timer that ignored the stopped clock would show.
  stop.closegateanim();
  bl::Time::timeScale = 0.0f;
  Seconds(5.0f);
  EXPECT_FALSE(s.mainCamera->activeSelf()) << "the departure waits for the clock";
  bl::Time::timeScale = 1.0f;
  Seconds(3.1f);
  EXPECT_TRUE(s.mainCamera->activeSelf());
}

TEST_F(BusStopTest, ParkingLocksEveryBusSquareToTheBayAndSwitchesToTheParkingCamera) {
  BayScene s = Build(false);
  auto& stop = *s.bay->GetComponent<ParkingPositionScript>();
  DriveIn(s);
  // DriveIn sets the bus square; turning it 6 degrees off gives the lock something to straighten.
  s.buses[0]->transform().setRotation(bl::EulerToQuat({0, kBayYaw + 6.0f, 0}));
  ASSERT_GT(SecondsUntilParked(stop, 2.0f), 0.0f);

  const float heights[] = {kAway.y, kAway.y + 0.3f};
  for (int i = 0; i < 2; ++i) {
    // The first bus was 0.3 m off the spot and the second far away; both have to end on it, since
    // the lock moves every bus in the list.
    const glm::vec3 p = s.buses[i]->transform().position();
    EXPECT_NEAR(p.x, kBay.x, 1e-3f) << "bus " << i;
    EXPECT_NEAR(p.z, kBay.z, 1e-3f) << "bus " << i;
    EXPECT_NEAR(p.y, heights[i], 1e-3f) << "each bus keeps its own height";
    EXPECT_NEAR(s.buses[i]->transform().eulerAngles().y, kBayYaw, 0.01f);
    EXPECT_TRUE(Kinematic(s.buses[i])) << "bus " << i;
  }
  EXPECT_FALSE(s.buses[1]->activeSelf()) << "a hidden bus is moved, not shown";
  EXPECT_FALSE(s.mainCamera->activeSelf());
  EXPECT_TRUE(s.parkingCamera->activeSelf());
  EXPECT_TRUE(s.gate->activeSelf());
  EXPECT_FALSE(s.marker->activeSelf());
  EXPECT_EQ(s.image->fillAmount(), 0.0f);
  EXPECT_TRUE(s.image->gameObject().activeSelf()) << "shown, drawing nothing";
}

// How the bus stands in the bay, and whether the indicator fills for it.
struct Stance {
  const char* what;
  float right, ahead, yaw;  // from the bay's spot, in the bay's frame
  bool fills;
};

// The printed row carries the description, because the test names below use only the index: these
// descriptions hold spaces and punctuation, which GoogleTest does not accept in a name.
std::ostream& operator<<(std::ostream& os, const Stance& c) {
  return os << c.what;
}

class BayStance : public BusStopTest, public testing::WithParamInterface<Stance> {};

TEST_P(BayStance, OnlyABusStoppedSquareInsideTheMarkingsFillsTheIndicator) {
  const Stance& c = GetParam();
  BayScene s = Build(false);
  auto& stop = *s.bay->GetComponent<ParkingPositionScript>();
  s.buses[0]->transform().setPosition(BayPoint(c.right, c.ahead, 1.15f));
  s.buses[0]->transform().setRotation(bl::EulerToQuat({0, kBayYaw + c.yaw, 0}));
  const float t = SecondsUntilParked(stop, 1.5f);
  if (!c.fills) {
    EXPECT_LT(t, 0.0f) << "locked at " << t << " s";
    // A bus 12 m long that stops 3 m short still reaches 3 m past the spot, so it stays in the
    // volume. The refusal must come from how it stands, not from its absence.
    EXPECT_TRUE(stop.inParkingPosition()) << "the bus is over the bay all along";
    // Up to three frames' worth of filling is tolerated.
    EXPECT_LE(s.image->fillAmount(), 0.05f);
    return;
  }
  ASSERT_GT(t, 0.0f);
  const glm::vec3 before = BayPoint(c.right, c.ahead, 1.15f);
  // Measured on the ground plane only. For the row 1.8 m short and 0.6 m out the spot is about 1.9
  // m away; the test caps the move and does not ask the bus to end on the spot, only to be square.
  const glm::vec3 after = s.buses[0]->transform().position();
  EXPECT_LE(glm::length(glm::vec2(after.x - before.x, after.z - before.z)),
            world::bay::kMostNudge + 1e-3f)
      << "the lock never jumps the bus";
  EXPECT_NEAR(s.buses[0]->transform().eulerAngles().y, kBayYaw, 0.01f) << "squared up";
}

// The speed rule needs a bus on wheels: the end-to-end bay tests roll one through.
INSTANTIATE_TEST_SUITE_P(
    Table, BayStance,
    testing::Values(Stance{"on the spot", 0.0f, 0.0f, 0.0f, true},
                    Stance{"1.8 m short, 0.6 m out, 7 degrees off", 0.6f, -1.8f, 7.0f, true},
                    Stance{"3 m short", 0.0f, -3.0f, 0.0f, false},
                    Stance{"1.5 m out into the lane", -1.5f, 0.0f, 0.0f, false},
                    Stance{"12 degrees askew", 0.0f, 0.0f, 12.0f, false}),
    [](const testing::TestParamInfo<Stance>& i) { return "Case" + std::to_string(i.index); });

TEST_F(BusStopTest, TheDoorButtonStartsThePassengersOnceAndThenIsGone) {
  BayScene s = Build(false);
  auto& stop = *s.bay->GetComponent<ParkingPositionScript>();
  DriveIn(s);
  ASSERT_GT(SecondsUntilParked(stop, 2.0f), 0.0f);
  for (GameObject* p : s.passengers) EXPECT_FALSE(p->GetComponent<bl::PathMover>()->enabled());

  std::string why;
  // Goes through the UI and not the handler, so the button also has to be shown and reachable. The
  // second Tap must fail because the first one hid it.
  ASSERT_TRUE(bl::ui::UiAutomation::Tap(*s.gate, &why)) << why;
  EXPECT_FALSE(s.gate->activeSelf());
  EXPECT_FALSE(bl::ui::UiAutomation::Tap(*s.gate, &why)) << "a second press cannot happen";
  for (GameObject* d : s.doors) EXPECT_TRUE(Bool(d, "open"));
  for (GameObject* p : s.passengers) {
    EXPECT_TRUE(p->GetComponent<bl::PathMover>()->enabled());
    EXPECT_TRUE(Bool(p, "walk"));
  }
}

TEST_F(BusStopTest, EachPassengerCountsOnceAndTheBusLeavesThreeSecondsAfterTheDoorsClose) {
  ParkingPositionScript::PassengerCount = 7;  // left over: the bay starts from 0
  BayScene s = Build(false);
  auto& stop = *s.bay->GetComponent<ParkingPositionScript>();
  DriveIn(s);
  ASSERT_GT(SecondsUntilParked(stop, 2.0f), 0.0f);
  stop.DoorOpenButtonClicked();

  // Passengers 2, 4 and 6 m from the door get on at distinct moments, one at a time.
  std::vector<int> counts;
  int boardedFrame = -1;
  for (int f = 0; f < 600 && boardedFrame < 0; ++f) {
    // A value is noted only when the count changes. Two passengers boarding in one frame would
    // skip a number, for example 0, 1, 3, and fail the comparison below.
    Step(1);
    if (counts.empty() || counts.back() != ParkingPositionScript::PassengerCount)
      counts.push_back(ParkingPositionScript::PassengerCount);
    if (stop.boarded()) boardedFrame = f;
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3}));
  ASSERT_GE(boardedFrame, 0);
  for (GameObject* p : s.passengers) EXPECT_FALSE(p->activeSelf());
  EXPECT_TRUE(s.cha->activeSelf());
  for (GameObject* d : s.doors) {
    EXPECT_TRUE(Bool(d, "close"));
    EXPECT_FALSE(Bool(d, "open"));
  }
  EXPECT_TRUE(s.parkingCamera->activeSelf());

  // Timed from the frame that saw everyone aboard: 2.9 s is just before the departure and 3.1 s
  // just after it.
  Seconds(2.9f);
  EXPECT_TRUE(Kinematic(s.buses[0])) << "still held before 3 s";
  Seconds(0.2f);
  EXPECT_TRUE(s.mainCamera->activeSelf());
  EXPECT_FALSE(s.parkingCamera->activeSelf());
  for (GameObject* b : s.buses) EXPECT_FALSE(Kinematic(b));
  EXPECT_TRUE(s.finals[0]->activeSelf()) << "bus 1 by default";
  EXPECT_EQ(GameObject::FindPath("ParkingPosition"), nullptr) << "the bay removed itself";
  // The count is static, so it can still be read after the bay is gone, and it stays at 3 until
  // another bay resets it.
  EXPECT_EQ(ParkingPositionScript::PassengerCount, 3);
}

struct FinalCase {
  // Text and not a number, so that null can mean that nothing is stored, which is a different case
  // from a stored 0.
  const char* stored;  // "SelectedBus", or nullptr for none
  int shown;           // final stop switched on, 0 for none
};

std::ostream& operator<<(std::ostream& os, const FinalCase& c) {
  return os << "SelectedBus " << (c.stored ? c.stored : "absent");
}

class FinalStopChoice : public BusStopTest, public testing::WithParamInterface<FinalCase> {};

TEST_P(FinalStopChoice, DepartureSwitchesOnOnlyTheStopOfTheSelectedBus) {
  // Stored before Build, so the choice is in place from the bay's first frame.
  if (GetParam().stored) bl::SettingsStore::SetInt(keys::SelectedBus, std::stoi(GetParam().stored));
  BayScene s = Build(false);
  // Calls the departure directly; parking and boarding play no part in which stop is chosen. The
  // Step after it lets the bay's removal take effect.
  s.bay->GetComponent<ParkingPositionScript>()->DriveBusAgain();
  Step(1);
  // All five are checked, so a second stop switched on by mistake fails too. A shown of 0 matches
  // no i + 1 and therefore expects every stop to stay off.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(s.finals[i]->activeSelf(), GetParam().shown == i + 1) << i + 1;
  EXPECT_EQ(GameObject::FindPath("ParkingPosition"), nullptr) << "removed in every case";
}

// With nothing stored the first stop is chosen, while a stored number outside 1 to 5 switches on
// none.
INSTANTIATE_TEST_SUITE_P(Stops, FinalStopChoice,
                         testing::Values(FinalCase{nullptr, 1}, FinalCase{"3", 3},
                                         FinalCase{"5", 5}, FinalCase{"0", 0}, FinalCase{"7", 0}));

TEST_F(BusStopTest, TheFinalStopOpensItselfAndCompletesTheLevelOnceTheThirdIsOff) {
  FinalPositionScript::PassengerCount = 5;  // left over: the bay starts from 0
  BayScene s = Build(true);
  auto& stop = *s.bay->GetComponent<FinalPositionScript>();
  ParkingPositionScript::PassengerCount = 3;  // the other class's count is not this one's
  DriveIn(s);
  ASSERT_GT(SecondsUntilParked(stop, 2.0f), 0.0f);
  EXPECT_TRUE(s.parkingCamera->activeSelf());
  EXPECT_FALSE(s.mainCamera->activeSelf());
  // 1.4 s and then 0.15 s more bracket a door opening 1.5 s after the lock.
  Seconds(1.4f);
  EXPECT_FALSE(s.passengers[0]->activeInHierarchy()) << "hidden until the doors open";
  EXPECT_FALSE(Bool(s.doors[0], "open"));
  Seconds(0.15f);
  for (GameObject* d : s.doors) {
    EXPECT_TRUE(Bool(d, "open"));
    EXPECT_FALSE(Bool(d, "close"));
  }
  for (GameObject* p : s.passengers) {
    EXPECT_TRUE(p->activeInHierarchy());
    EXPECT_TRUE(p->GetComponent<bl::PathMover>()->enabled());
  }

  // The level-complete sequence starts in the frame that sees the third arrival.
  int third = -1, complete = -1;
  // Both conditions are read after the same Step, so an end that starts in the frame of the third
  // arrival gives equal frame numbers, and one frame's delay fails. 900 frames are 15 s, ample for
  // the longest walk.
  for (int f = 0; f < 900 && complete < 0; ++f) {
    Step(1);
    if (third < 0 && FinalPositionScript::PassengerCount == 3) third = f;
    if (Controller().endUnderway()) complete = f;
  }
  ASSERT_GE(third, 0);
  EXPECT_EQ(complete, third);
  EXPECT_TRUE(stop.done());
  for (GameObject* p : s.passengers) EXPECT_FALSE(p->activeSelf());
  EXPECT_TRUE(Kinematic(s.buses[0])) << "the bus stays locked";
  EXPECT_TRUE(Bool(s.doors[0], "open")) << "and the doors open";
  Seconds(2.1f);
  EXPECT_TRUE(GameObject::FindPath("GameCompleteDialog")->activeSelf());
}

// A stop served again and again (a free map's): each time the riders start from the door of the
// bus where it stands now, and their walks still end on the pavement where they were laid out.
TEST_F(BusStopTest, RidersStartAtTheDoorOfEachBusTheStopHolds) {
  GameObject* bay = Volume("RouteStop", kBay, {1.0f, 3.0f, 1.0f});
  bay->transform().setRotation(bl::EulerToQuat({0, kBayYaw, 0}));
  // A child of the bay, placed where the walk ends.
  Volume("PassengerEndPositionFinalPosition", BayPoint(6.0f, 2.0f), {0.5f, 2.0f, 0.5f}, bay)
      ->AddComponent<PassengerEndPositionFinalPosition>();
  GameObject* riders = GameObject::Create("Riders", bay);
  GameObject* rider = GameObject::Create("Rider:0", riders);
  const glm::vec3 aisle = BayPoint(0.3f, 4.0f), step = BayPoint(2.25f, 4.0f),
                  spot = BayPoint(6.0f, 2.0f);
  rider->transform().setPosition(aisle);
  auto& walk = rider->AddComponent<bl::PathMover>();
  walk.SetPath({step, spot});
  riders->SetActive(false);
  // Checks the rider and both points of the walk against the layout plus an offset. The last point
  // is compared without the offset, since only the start follows the door. Pass moved as false
  // when the riders are out walking and their own position is not to be checked.
  auto expectAt = [&](glm::vec3 offset, bool moved) {
    if (moved) {
      EXPECT_LT(glm::distance(rider->transform().position(), aisle + offset), 1e-4f);
    }
    EXPECT_LT(glm::distance(walk.path()[0], step + offset), 1e-4f) << "out of the door";
    EXPECT_LT(glm::distance(walk.path()[1], spot), 1e-4f) << "to the same spot";
  };
  // Subtracting kBay turns a point in the bay's frame into a plain displacement, which is what
  // FollowDoorOut takes.
  const glm::vec3 first = BayPoint(0.6f, 1.5f) - kBay, second = BayPoint(-0.4f, -1.0f) - kBay;
  world::bay::FollowDoorOut(bay->transform(), riders, first);
  expectAt(first, true);
  // Off and walking; served, the stop puts them back in the bus as laid out.
  riders->SetActive(true);
  // With the riders active, a zero offset puts the path's first point back where it was laid out.
  world::bay::FollowDoorOut(bay->transform(), riders, glm::vec3(0.0f));
  expectAt(glm::vec3(0.0f), false);
  rider->transform().setPosition(aisle);
  riders->SetActive(false);
  // The expected result is the layout plus the second offset alone. If offsets added up from one
  // visit to the next, the riders would drift away from the door, and this would fail.
  world::bay::FollowDoorOut(bay->transform(), riders, second);
  expectAt(second, true);
}

}  // namespace
}  // namespace world_test
