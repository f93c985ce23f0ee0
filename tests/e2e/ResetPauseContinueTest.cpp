/*
 * Interrupts a drive in Career level 1 with resets, pauses, failures and scene changes, and checks
 * that controls, bus, cameras and clock come out of it in a state the player can go on from. The
 * fixture supplies the manoeuvres, and parameterised suites repeat one scenario for a table of
 * controls or exits. A scenario usually proves first that the state under test was reached, then
 * interrupts it, waits out the reset's half-second hold and reads the result from the input
 * bridge, the physics or the scene. The clock scale and several flags are static, so they reach
 * beyond a single object.
 */
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "LevelFaultsFixture.h"
#include "camera/CameraDefault.h"
#include "controls/BusComponentsScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "world/FinalPositionScript.h"
#include "world/ParkingPositionScript.h"

namespace e2e {
namespace {

using bl::GameObject;

// An ASSERT that fails in one of the void helpers returns from the helper only; the calling test
// carries on with its next line. Helpers that assert have to return void, which is why DriveFor
// only measures and leaves the judgement to its caller.
class Level1Faults : public LevelFaultsFixture {
 protected:
  // The bus driven into the road works: slow motion, the crash camera, then the failed dialog.
  void CrashIntoTheRoadWorks() {
    const glm::vec3 works = Obj("CrashVolume").transform().position();
    // Set down 25 units short of the volume and turned towards it, because the helper only presses
    // the gas and doesn't steer.
    PlaceBus(works + glm::vec3(0, 0, -25.0f), bl::EulerToQuat({0, 0, 0}));
    Press("SetRaceInputdown");
    // The clock scale dropping below 1 is the first sign of the crash. The gas is held until then,
    // so the bus can't roll to a stop short of the volume.
    ASSERT_GT(RunUntil([] { return bl::Time::timeScale < 1.0f; }, 20.0f), 0.0f)
        << "the bus never reached the road works";
    Release("SetRaceInputdown");
    ASSERT_GT(RunUntil([&] { return Active("GameFailDialog"); }, 15.0f), 0.0f);
  }
  // Off the road into the pond: the level fails at once.
  void DriveIntoThePond() {
    const bl::Transform& pond = Obj("FailVolume").transform();
    // The place and the heading are given in the volume's own frame: 20 units out on its negative
    // x side, with a quarter turn that points the bus along x at the centre. The approach stays
    // right if the volume is moved or turned in the level.
    PlaceBus(pond.TransformPoint({-20.0f, 0.0f, 0.0f}),
             pond.rotation() * bl::EulerToQuat({0, 90, 0}));
    Press("SetRaceInputdown");
    // Waits in two stages: the controller registers the end first, and the dialog may follow up to
    // 5 s later. The gas is let go in between.
    ASSERT_GT(RunUntil([&] { return Controller().endUnderway(); }, 20.0f), 0.0f);
    Release("SetRaceInputdown");
    ASSERT_GT(RunUntil([&] { return Active("GameFailDialog"); }, 5.0f), 0.0f);
  }
  // Watches the continue video to its end.
  void WatchTheContinueVideo() {
    Tap("GameFailDialog/VideoButtonClicked");
    // The dialog going away is the sign that the continue was granted.
    ASSERT_GT(RunUntil([&] { return !Active("GameFailDialog"); }, 8.0f), 0.0f);
  }
  // Gas held for a while from where the bus stands: how far it went.
  float DriveFor(float seconds) {
    // The result is the straight line between two positions, so a curved drive reads shorter than
    // the way covered. The engine must be running and any reset hold over, or the bus stays where
    // it is. It may still be rolling on return.
    const glm::vec3 from = BusAt();
    Press("SetRaceInputdown");
    Seconds(seconds);
    Release("SetRaceInputdown");
    return glm::distance(BusAt(), from);
  }
};

// --- A release during the reset hold reaches the bus ---------------------------------------

struct HeldInput {
  const char* control;
  // Handed to StartDriving. In the tables here the buttons and pedals use 1 and the steering wheel
  // uses 2.
  int scheme;
  // The bridge value that the control writes, read with `Bridge().*h.field`, so one test body
  // serves pedals, brake and steering.
  float VehicleStandardInput::*field;
  // The exact value while held. The sign matters for steering: -1 for LeftButton, 1 for
  // RightButton.
  float held;
};

// GoogleTest uses this to print the parameter in its messages; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const HeldInput& h) {
  return os << h.control;
}

class ReleaseDuringResetHold : public Level1Faults,
                               public testing::WithParamInterface<HeldInput> {};

// Drives off, holds a control, resets, and lifts the finger while the bus is hidden and frozen. A
// release lost in that time would leave the value set, and the bus would move off by itself after
// the hold.
TEST_P(ReleaseDuringResetHold, WritesZeroAndTheBusStaysPut) {
  const HeldInput& h = GetParam();
  StartDriving(h.scheme);
  EXPECT_GT(DriveFor(2.0f), 3.0f);
  Press(h.control);
  Step(2);
  // Without this, the zero expected after the release would prove nothing.
  ASSERT_EQ(Bridge().*h.field, h.held);

  Tap("RsetDown");
  Step(3);
  ASSERT_TRUE(Frozen()) << "inside the half-second hold";
  EXPECT_TRUE(Active("Vehicles")) << "the bus never leaves the scene";
  EXPECT_FALSE(Drawn()) << "but it is out of sight";
  Release(h.control);
  // Read with no step in between: the release itself has to write the zero, not a later frame.
  EXPECT_EQ(Bridge().*h.field, 0.0f) << "the release reached the input bridge";

  // Just over the half-second hold, so the bus is free again and would start to move if an input
  // were still set.
  Seconds(0.6f);
  ASSERT_FALSE(Frozen());
  EXPECT_TRUE(Drawn());
  const glm::vec3 at = BusAt();
  Seconds(2.0f);
  EXPECT_LT(glm::distance(BusAt(), at), 0.3f) << "nothing held: the bus stays where it was put";
  EXPECT_EQ(Physics().steerInput(), 0.0f);
  EXPECT_EQ(Physics().handbrakeInput(), 0.0f);
  EXPECT_EQ(Stderr(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ReleaseDuringResetHold,
    testing::Values(HeldInput{"SetRaceInputdown", 1, &VehicleStandardInput::MyRaceInput, 1.0f},
                    HeldInput{"SetBrakeInput", 1, &VehicleStandardInput::MyHandbrakeInput, 1.0f},
                    HeldInput{"RightButton", 1, &VehicleStandardInput::MySteerInput, 1.0f},
                    HeldInput{"LeftButton", 1, &VehicleStandardInput::MySteerInput, -1.0f}),
    [](const testing::TestParamInfo<HeldInput>& i) { return std::string(i.param.control); });

// The engine is still off here: OK has been tapped, but not the start button. The start comes
// while the bus is frozen and has to count once the hold is over.
TEST_F(Level1Faults, StartEngineDuringTheResetHoldStartsIt) {
  LoadLevel1();
  Tap("OkButtonClicked");
  Tap("RsetDown");
  Step(2);
  ASSERT_TRUE(Frozen());
  Tap("startEngin");
  // Both signs of a started engine are read straight after the tap, while the hold is still on.
  EXPECT_TRUE(VehicleStandardInput::isneutral);
  EXPECT_TRUE(Obj("Vehicles/Truck1/StartEngineSound").GetComponent<bl::AudioSource>()->enabled());
  Seconds(0.6f);
  EXPECT_GT(DriveFor(3.0f), 5.0f) << "the pedals work";
  EXPECT_EQ(Stderr(), "");
}

// --- A control hidden under a finger lets go -----------------------------------------------

// How a control shows that it acts: its value in the input bridge, or its own held state.
enum class Reading { Pedal, Handbrake, Steer, Wheel, Horn, Reset, Button };

struct HiddenControl {
  const char* control;
  int scheme;
  Reading reading;
};

std::ostream& operator<<(std::ostream& os, const HiddenControl& h) {
  return os << h.control;
}

class HiddenWhileHeld : public Level1Faults, public testing::WithParamInterface<HiddenControl> {
 protected:
  // Reduces different kinds of control to one number: zero means that it has let go, anything else
  // that it acts. The sign and size don't matter to the test.
  float Acting() {
    const HiddenControl& h = GetParam();
    switch (h.reading) {
      case Reading::Pedal:
        return Bridge().MyRaceInput;
      case Reading::Handbrake:
        return Bridge().MyHandbrakeInput;
      case Reading::Steer:
        return Bridge().MySteerInput;
      case Reading::Wheel:
        // Zero needs both conditions: the wheel is not held and it has turned back to straight. A
        // wheel let go but still at 30 degrees reads 30 and counts as acting.
        return Wheel().wheelBeingHeld ? 1.0f : Wheel().wheelAngle;
      case Reading::Horn: {
        auto* e = GameObject::FindObjectOfType<BusComponentsScript>();
        // A missing behaviour or horn reads as silent; the test's first assertion, which wants a
        // value other than zero, would catch that.
        return e && e->horn && e->horn->enabled() ? 1.0f : 0.0f;
      }
      case Reading::Reset:
        return RsetScript::rset ? 1.0f : 0.0f;
      case Reading::Button:
        return Obj(h.control).GetComponent<bl::ui::Button>()->pressed() ? 1.0f : 0.0f;
    }
    // Each listed reading returns inside the switch; this gives the function a value on the
    // remaining path.
    return 0.0f;
  }
};

// The finger stays down from the first press until after the resume. The control must let go when
// it is hidden, must not take up the old finger when it is shown again, and must put up with the
// late release.
TEST_P(HiddenWhileHeld, LetsGoUnderThePauseDialogAndStaysFreeAfter) {
  const HiddenControl& h = GetParam();
  StartDriving(h.scheme);
  Press(h.control);
  Step(2);
  ASSERT_NE(Acting(), 0.0f) << "held, it acts";

  Tap("PauseButtonClicked");
  Step(2);
  EXPECT_EQ(Acting(), 0.0f) << "hidden, it has let go";
  ExpectNoHeldControlWithoutAFinger("paused");
  Tap("ResumeButtonClicked");
  // Long enough for a turned wheel to spring back and, in the RsetDown row, for the half-second
  // hold to run out.
  Seconds(1.2f);
  EXPECT_EQ(Acting(), 0.0f) << "back on screen, the finger still down, it stays free";
  ExpectNoHeldControlWithoutAFinger("resumed");
  EXPECT_EQ(Physics().steerInput(), 0.0f);
  EXPECT_EQ(Physics().throttleInput(), 0.0f);
  Release(h.control);
  Step(1);
  EXPECT_EQ(Acting(), 0.0f);
  EXPECT_EQ(Stderr(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryControl, HiddenWhileHeld,
                         testing::Values(HiddenControl{"SetRaceInputdown", 1, Reading::Pedal},
                                         HiddenControl{"SetReverseInputdown", 1, Reading::Pedal},
                                         HiddenControl{"SetBrakeInput", 1, Reading::Handbrake},
                                         HiddenControl{"LeftButton", 1, Reading::Steer},
                                         HiddenControl{"RightButton", 1, Reading::Steer},
                                         HiddenControl{"Steering", 2, Reading::Wheel},
                                         HiddenControl{"HornbtnClickeddown", 1, Reading::Horn},
                                         HiddenControl{"RsetDown", 1, Reading::Reset},
                                         HiddenControl{"CameraLeftMove", 1, Reading::Button}),
                         [](const testing::TestParamInfo<HiddenControl>& i) {
                           // The control's name becomes the end of the test's name, so it has to
                           // be unique in the table and made of letters, digits or underscores.
                           return std::string(i.param.control);
                         });

// The wheel held and turned when a dialog comes: after the continue it is straight and the
// bus runs straight.
TEST_F(Level1Faults, AWheelHeldThroughTheFailedDialogSpringsBackAfterTheContinue) {
  StartDriving(2);
  SteeringWheel1& wheel = Wheel();
  const glm::vec2 c = wheel.centerPoint;
  Press("Steering", 2);
  Drag(c + glm::vec2(0.0f, 180.0f), 2);
  Drag(c + glm::vec2(127.0f, 127.0f), 2);
  Drag(c + glm::vec2(180.0f, 0.0f), 2);
  // The three points lie about 180 units from the centre, 45 degrees apart (127 and 127 give
  // 179.6), so the two moves between them add up to a quarter turn.
  ASSERT_NEAR(wheel.wheelAngle, 90.0f, 0.5f);
  // Fails the level directly, so the wheel is still turned when the dialog comes.
  Controller().GameFailforAdsCalling();
  ASSERT_GT(RunUntil([&] { return Active("GameFailDialog"); }, 3.0f), 0.0f);
  EXPECT_FALSE(wheel.wheelBeingHeld) << "hidden, the wheel has let go";
  // The finger slides on while the dialog is up; it turns nothing.
  Drag(c + glm::vec2(127.0f, -127.0f), 2);
  WatchTheContinueVideo();
  Seconds(1.2f);
  EXPECT_EQ(wheel.wheelAngle, 0.0f);
  EXPECT_EQ(Bridge().MySteerInput, 0.0f);
  Drag(c + glm::vec2(-127.0f, -127.0f), 2);
  EXPECT_EQ(wheel.wheelAngle, 0.0f) << "the old finger turns nothing";
  // Straight on: the heading barely moves over 2 s of driving.
  Seconds(0.6f);  // past the continue's reset hold
  const float heading = Bus().transform().eulerAngles().y;
  DriveFor(3.0f);
  // DeltaAngle takes the short way round: headings of 359.5 and 0.3 differ by 0.8 degrees, where a
  // plain subtraction would give 359.2.
  EXPECT_LT(std::abs(bl::DeltaAngle(Bus().transform().eulerAngles().y, heading)), 1.0f);
  Release("Steering", 2);
}

// --- Reset in a bus stop -------------------------------------------------------------------

class ResetInABay : public Level1Faults {
 protected:
  // Sets `bay`, which Fill and the tests read, so it has to come first. The bus is placed in the
  // bay and not driven there; the wait gives the bay time to notice it.
  void DriveIntoTheBay() {
    bay = GameObject::FindObjectOfType<ParkingPositionScript>();
    ASSERT_NE(bay, nullptr);
    PlaceBus(bay->transform().position(), bay->transform().rotation());
    ASSERT_GT(RunUntil([&] { return bay->inParkingPosition(); }, 1.0f), 0.0f);
  }
  float Fill() { return bay->parkingImage->fillAmount(); }
  ParkingPositionScript* bay = nullptr;
};

// The reset comes partway through the fill, before the bay has locked the bus.
TEST_F(ResetInABay, WhileTheIndicatorFillsTheBayWaitsAgain) {
  StartDriving();
  const glm::vec3 start = BusAt();
  DriveIntoTheBay();
  Seconds(0.5f);
  ASSERT_GT(Fill(), 0.3f);
  Tap("RsetDown");
  // Longer than the 2 s the other tests allow for parking, so a bay that went on counting without
  // the bus would have locked by now.
  Seconds(2.5f);
  EXPECT_FALSE(bay->inParkingPosition());
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_FALSE(bay->parkingImage->gameObject().activeInHierarchy());
  EXPECT_FALSE(bay->parked()) << "the bay never locked a bus that had gone";
  EXPECT_LT(glm::distance(BusAt(), start), 1.0f) << "the bus stays where the reset put it";
  EXPECT_FALSE(Bus().GetComponent<bl::Rigidbody>()->isKinematic());
  EXPECT_EQ(Stderr(), "");
}

TEST_F(ResetInABay, WhileParkedTheDrivingCameraComesBackAndTheBayWaitsAgain) {
  StartDriving();
  const glm::vec3 start = BusAt();
  DriveIntoTheBay();
  ASSERT_GT(RunUntil([&] { return bay->parked(); }, 2.0f), 0.0f);
  ASSERT_TRUE(Active("OpenGateButton"));
  ASSERT_FALSE(Active("Main Camera"));
  Tap("RsetDown");
  Seconds(1.0f);
  EXPECT_TRUE(Active("Main Camera"));
  EXPECT_TRUE(Obj("Main Camera").GetComponent<CameraDefault>()->enabled());
  EXPECT_FALSE(bay->ParkingCamera->activeInHierarchy());
  EXPECT_FALSE(Active("OpenGateButton"));
  EXPECT_FALSE(bay->parked());
  EXPECT_TRUE(bay->transform().GetChild(0)->gameObject().activeSelf()) << "its marker is back";
  EXPECT_LT(glm::distance(BusAt(), start), 1.0f);
  EXPECT_GT(DriveFor(3.0f), 5.0f) << "free to drive";

  // The stop still serves a bus that comes back.
  DriveIntoTheBay();
  // The lower bound matters: parking must take over 0.9 s again. A fill left over from the first
  // visit would finish sooner.
  EXPECT_GT(RunUntil([&] { return bay->parked(); }, 2.0f), 0.9f);
  EXPECT_TRUE(Active("OpenGateButton"));
  EXPECT_EQ(Stderr(), "");
}

// The final stop: a reset while the passengers get off takes the bus away before they are all
// off; the stop waits, and when the bus parks there again they finish and the level is won.
TEST_F(ResetInABay, AtTheFinalStopTheLevelIsWonOnlyWithTheBusBack) {
  StartDriving();
  GameObject& finalStop = Obj("bus1FinalPosition");
  finalStop.SetActive(true);  // as the first stop's departure does
  auto* stop = finalStop.GetComponent<FinalPositionScript>();
  ASSERT_NE(stop, nullptr);
  // Used twice, before and after the reset, so both visits go through the same parking.
  auto park = [&] {
    PlaceBus(finalStop.transform().position(), finalStop.transform().rotation());
    ASSERT_GT(RunUntil([&] { return stop->parked(); }, 3.0f), 0.0f);
  };
  park();
  Seconds(2.0f);  // the doors opened after 1.5 s: the passengers are on their way
  ASSERT_TRUE(Active("bus1FinalPosition/Characters"));
  Tap("RsetDown");
  Seconds(1.0f);
  EXPECT_FALSE(stop->parked());
  EXPECT_TRUE(Active("Main Camera"));
  EXPECT_FALSE(stop->ParkingCamera->activeInHierarchy());
  // Gives the passengers time to finish if they were wrongly let go on. A count below 3 then shows
  // that the stop has been waiting.
  Seconds(6.0f);
  EXPECT_FALSE(Controller().endUnderway()) << "no win with the bus gone";
  EXPECT_LT(FinalPositionScript::PassengerCount, 3);

  park();
  EXPECT_GT(RunUntil([&] { return Controller().endUnderway(); }, 20.0f), 0.0f)
      << "back in the bay, the passengers finish getting off";
  // endUnderway is true for a failed level as well, as in DriveIntoThePond; this image tells the
  // win apart.
  EXPECT_TRUE(Obj("completeImg").GetComponent<bl::ui::Image>()->enabled());
  EXPECT_EQ(Stderr(), "");
}

// --- The continue after a crash ------------------------------------------------------------

TEST_F(Level1Faults, AContinueAfterACrashShowsTheBusThroughTheDrivingCamera) {
  StartDriving();
  const glm::vec3 start = BusAt();
  CrashIntoTheRoadWorks();
  // Makes sure that the crash camera really had taken over; otherwise its absence after the
  // continue would mean nothing.
  ASSERT_TRUE(Active("CrashVolume/PCamera"));
  WatchTheContinueVideo();
  Seconds(0.7f);
  EXPECT_EQ(bl::Time::timeScale, 1.0f);
  EXPECT_TRUE(Active("Main Camera"));
  EXPECT_TRUE(Obj("Main Camera").GetComponent<CameraDefault>()->enabled());
  EXPECT_FALSE(Active("CrashVolume/PCamera"));
  EXPECT_FALSE(Active("CrashVolume/particles"));
  EXPECT_FALSE(Active("CrashVolume/soundcrash"));
  EXPECT_TRUE(Active("Vehicles/Truck1/StartEngineSound")) << "the engine is heard again";
  EXPECT_LT(glm::distance(BusAt(), start), 1.0f) << "back at the level's start";
  EXPECT_TRUE(Drawn());
  // The camera has the bus in front of it, near.
  const bl::Transform& cam = Obj("Main Camera").transform();
  const glm::vec3 toBus = BusAt() - cam.position();
  EXPECT_LT(glm::length(toBus), 30.0f);
  // The dot product of two unit vectors is the cosine of the angle between them: above 0.8 the bus
  // lies within about 37 degrees of the camera's axis.
  EXPECT_GT(glm::dot(glm::normalize(toBus), cam.forward()), 0.8f);
  EXPECT_GT(DriveFor(3.0f), 5.0f) << "and it drives";
  EXPECT_EQ(Stderr(), "");
}

TEST_F(Level1Faults, AfterAWatchedContinueStartEngineStaysHiddenWhileTheEngineRuns) {
  StartDriving();
  DriveIntoThePond();
  WatchTheContinueVideo();
  Step(1);
  EXPECT_FALSE(Active("startEngin"));
  EXPECT_TRUE(Active("SetRaceInputdown"));
  Seconds(0.6f);
  EXPECT_GT(DriveFor(3.0f), 5.0f) << "the engine still runs";
}

// The counterpart of the test above: the continue has to bring the start button back when the
// engine was not running, and keep it hidden when it was.
TEST_F(Level1Faults, AContinueBeforeTheEngineStartedOffersStartEngineAgain) {
  LoadLevel1();
  Tap("OkButtonClicked");
  Controller().GameFailforAdsCalling();
  ASSERT_GT(RunUntil([&] { return Active("GameFailDialog"); }, 3.0f), 0.0f);
  WatchTheContinueVideo();
  Step(1);
  EXPECT_TRUE(Active("startEngin"));
}

// --- Every way out of a level leaves the clock running ---------------------------------------

struct WayOut {
  const char* name;
  const char* dialog;  // "PauseDialog", "GameFailDialog" or "GameCompleteDialog"
  const char* button;
  const char* next;  // the scene it loads
};

std::ostream& operator<<(std::ostream& os, const WayOut& w) {
  return os << w.name;
}

class LeavingInTheFrameOfAClockStop : public Level1Faults,
                                      public testing::WithParamInterface<WayOut> {};

// Brings a dialog's clock stop and a scene change into the same frame. If the stop won, the next
// scene would start with time standing still.
TEST_P(LeavingInTheFrameOfAClockStop, LeavesTheClockRunning) {
  const WayOut& w = GetParam();
  StartDriving();
  // A std::string, so that the comparisons below look at the text and not at pointers.
  const std::string dialog = w.dialog;
  if (dialog == "PauseDialog") {
    // The pause stops the clock at the next frame; the button comes before that frame.
    Tap("PauseButtonClicked");
  } else {
    if (dialog == "GameFailDialog")
      Controller().GameFailforAdsCalling();
    else
      Controller().GameCompleteforAdsCalling();
    ASSERT_GT(RunUntil([&] { return Active(dialog); }, 3.0f), 0.0f);
    // The dialog's clock stop comes due 1 s after it showed: tap just before that frame.
    Step(58);
    // The stop must still be ahead. After these 58 steps comes one frame as long as three, which
    // ends 61 steps after the dialog was seen and so covers the moment the stop is due.
    ASSERT_EQ(bl::Time::timeScale, 1.0f);
  }
  Tap(dialog + "/" + w.button);
  // The frame in which the clock stop comes due, the button's scene load too.
  bl::Engine::Frame(3.0f * kDt);
  // Checked before the next step, so that a later frame can't hide a clock that was stopped here.
  EXPECT_EQ(bl::Time::timeScale, 1.0f) << "the level left the clock running";
  Step(1);
  EXPECT_EQ(bl::SceneManager::activeSceneName(), w.next);
  EXPECT_EQ(bl::Time::timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeavingInTheFrameOfAClockStop,
    testing::Values(WayOut{"PauseHome", "PauseDialog", "HomeButtonClicked", "MainMenu"},
                    WayOut{"PauseRestart", "PauseDialog", "RestartButtonClicked", "Level1"},
                    WayOut{"FailedHome", "GameFailDialog", "HomeButtonClicked", "MainMenu"},
                    WayOut{"FailedRestart", "GameFailDialog", "RestartButtonClicked", "Level1"},
                    WayOut{"CompleteHome", "GameCompleteDialog", "HomeButtonClicked", "MainMenu"},
                    WayOut{"CompleteRestart", "GameCompleteDialog", "Restart", "Level1"},
                    WayOut{"CompleteNext", "GameCompleteDialog", "NextButtonClicked", "Level2"}),
    [](const testing::TestParamInfo<WayOut>& i) { return std::string(i.param.name); });

// --- Small ones ----------------------------------------------------------------------------

// The driver's camera sees the road: nothing of any bus model stands in front of its mount.
TEST_F(Level1Faults, TheFixedCameraMountLooksAtTheRoadOnEveryBus) {
  LoadLevel1();
  for (int n = 1; n <= 4; ++n) {
    GameObject& bus = Obj("Vehicles/Truck" + std::to_string(n));
    const bl::Transform& fix = Obj("Vehicles/Truck" + std::to_string(n) + "/FIX").transform();
    // Walks along the view axis in steps of 1 cm and asks of every renderer whether the point lies
    // in it. In the part's own space the box runs from -0.5 to 0.5 on each axis whatever its size
    // or rotation, so the same test fits them all.
    for (auto* r : bus.GetComponentsInChildren<bl::MeshRenderer>(true)) {
      const bl::Transform& part = r->transform();
      // Points 0 to 6 m ahead of the mount, in the part's own unit box.
      for (float d = 0.0f; d <= 6.0f; d += 0.01f) {
        const glm::vec3 p = part.InverseTransformPoint(fix.position() + fix.forward() * d);
        const bool inside = std::abs(p.x) < 0.5f && std::abs(p.y) < 0.5f && std::abs(p.z) < 0.5f;
        EXPECT_FALSE(inside) << "bus " << n << ": '" << r->gameObject().name() << "' " << d
                             << " m ahead of the driver's camera";
        // One report for a part is enough; a long one could otherwise give hundreds.
        if (inside) break;
      }
    }
  }
}

TEST_F(Level1Faults, TheControlsDocGivesTheChaseDistanceTheLevelUses) {
  LoadLevel1();
  std::ifstream doc(std::string(BUSLINE_SOURCE_DIR) + "/docs/controls.md");
  ASSERT_TRUE(doc.good());
  std::stringstream text;
  text << doc.rdbuf();
  const std::string s = text.str();
  const std::string row = "| chase (`SmoothFollow`) | ";
  const size_t at = s.find(row);
  ASSERT_NE(at, std::string::npos) << "no chase row in docs/controls.md";
  // stof reads the number at the start of the cell and ignores what follows, so a unit after it
  // does no harm, while a cell without a leading number throws. The comparison is exact: the doc
  // has to give the value in full, not rounded.
  EXPECT_EQ(std::stof(s.substr(at + row.size())),
            Obj("Main Camera").GetComponent<CameraDefault>()->smoothFollowSettings.distance);
}

TEST_F(Level1Faults, AResetTapShorterThanAFrameResets) {
  StartDriving();
  const glm::vec3 start = BusAt();
  EXPECT_GT(DriveFor(3.0f), 5.0f);
  Tap("RsetDown");  // down and up before the next frame
  Step(1);
  // Tighter than the 1 unit allowed elsewhere, because the bus is still frozen one step after the
  // tap and can't have settled or rolled.
  EXPECT_LT(glm::distance(BusAt(), start), 0.05f);
  EXPECT_TRUE(Frozen());
  EXPECT_EQ(Stderr(), "");
}

}  // namespace
}  // namespace e2e
