/*
 * Checks that the controllers show the bus chosen in the settings, point the camera rig and the
 * gameplay object at it, and turn button presses into steering and throttle. A fixture templated
 * on the controller builds the scene, and a small class per controller hands over the bodies. The
 * selection is stored before the scene is built, and at least one frame must run before the
 * results are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraDefault.h"
#include "common/SceneFixture.h"
#include "controls/VehicleControllerNew1.h"
#include "controls/VehicleControllerNew2.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/SettingsKeys.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Templates.h"
#include "platform/store/SettingsStore.h"
#include "platform/vehicle/ButtonVehicle.h"

using bl::GameObject;

namespace {

// Four bus bodies, each with its follow point, mounts and gameplay object, the camera rig,
// a gameplay controller and the button-driven vehicle physics.
template <class Controller>
class DriveButtonsFixture : public bl::test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The tests write the selected bus into this store, so it is emptied before and after each
    // one.
    bl::SettingsStore::ResetForTests();
    // The gameplay controller builds its level from this template.
    bl::Templates::Register("Level1", [](bl::Scene&) { return GameObject::Create("Level"); });
  }
  void TearDown() override {
    bl::SettingsStore::ResetForTests();
    SceneFixture::TearDown();
  }

  // Fills the lists in step, so bus n sits at index n - 1 in each of them. Some tests call this
  // once per case, and every call replaces the pointers below with those of the new scene.
  void Build(int buses) {
    Load("DriveButtons", [&, buses](bl::Scene&) {
      rig = &GameObject::Create("Main Camera")->AddComponent<CameraDefault>();
      controller = &GameObject::Create("GameplayScript")->AddComponent<GameplayScript>();
      GameObject* vehicles = GameObject::Create("Vehicles");
      ctl = &GameObject::Create("VehicleController")->AddComponent<Controller>();
      // Without this a second build would leave the previous scene's bodies at the front, and
      // index 0 would no longer be the new bus 1.
      bodies.clear();
      for (int n = 1; n <= buses; ++n) {
        const std::string s = std::to_string(n);
        GameObject* body = GameObject::Create("Truck" + s, vehicles);
        bodies.push_back(body);
        ctl->com.push_back(&GameObject::Create("com" + s, body)->transform());
        ctl->FIX.push_back(&GameObject::Create("FIX" + s, body)->transform());
        ctl->Top.push_back(&GameObject::Create("Top" + s, body)->transform());
        ctl->truckS.push_back(body);
      }
      GameObject* physics = GameObject::Create("ButtonBus");
      physics->AddComponent<bl::Rigidbody>().setIsKinematic(true);
      vehicle = &physics->AddComponent<bl::ButtonVehicle>();
    });
  }

  CameraDefault* rig = nullptr;
  GameplayScript* controller = nullptr;
  Controller* ctl = nullptr;
  bl::ButtonVehicle* vehicle = nullptr;
  std::vector<GameObject*> bodies;
};

// Supplies the numbered body fields as well as the lists. Its Build hides the one that takes a
// count, hence the qualified call.
class FourBusTest : public DriveButtonsFixture<VehicleControllerNew1> {
 protected:
  // The fields are set after loading but before the tests run a frame, so the controller finds
  // them on its first update.
  void Build() {
    DriveButtonsFixture::Build(4);
    ctl->Truck1 = bodies[0];
    ctl->Truck2 = bodies[1];
    ctl->Truck3 = bodies[2];
    ctl->Truck4 = bodies[3];
  }
};

TEST_F(FourBusTest, SelectedBusIsShownAndFollowed) {
  struct Case {
    bool stored;
    int selected;
    int shown;  // 0: none
  };
  // A missing setting counts as bus 1, but a stored 0 does not: the default applies only when
  // nothing is stored. Numbers outside 1 to 4 hide all the bodies.
  const Case cases[] = {{false, 0, 1}, {true, 1, 1}, {true, 3, 3}, {true, 4, 4},
                        {true, 5, 0},  {true, 0, 0}, {true, -2, 0}};
  for (const Case& c : cases) {
    bl::SettingsStore::ResetForTests();
    if (c.stored) bl::SettingsStore::SetInt(keys::SelectedBus, c.selected);
    Build();
    // What the scene had set before the controller's first frame.
    bl::Transform* sceneTarget = &bodies[0]->transform();
    // Serves as a marker: if it is still there after two frames with an invalid selection, the
    // controller has not written to the rig.
    rig->target = sceneTarget;
    Frames(2);
    SCOPED_TRACE("SelectedBus " + std::to_string(c.selected));
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(bodies[n - 1]->activeSelf(), n == c.shown) << n;
    // A valid choice must move every pointer to the same index: bus 3 uses entry 2 of each list.
    if (c.shown) {
      const size_t i = static_cast<size_t>(c.shown - 1);
      EXPECT_EQ(ctl->defaultVehicle, c.shown);
      EXPECT_EQ(rig->target, ctl->com[i]);
      EXPECT_EQ(rig->targetFixedPosition, ctl->FIX[i]);
      EXPECT_EQ(rig->toptarget, ctl->Top[i]);
      EXPECT_EQ(controller->truck, ctl->truckS[i]);
    } else {
      EXPECT_EQ(rig->target, sceneTarget);
      EXPECT_EQ(rig->targetFixedPosition, nullptr);
    }
  }
}

// Undoes the controller's work after the first frame. One more frame must restore it, which shows
// that the pointing is not done only at the start.
TEST_F(FourBusTest, RepointedEveryFrame) {
  bl::SettingsStore::SetInt(keys::SelectedBus, 2);
  Build();
  Frames(1);
  bodies[1]->SetActive(false);
  rig->target = nullptr;
  controller->truck = nullptr;
  Frames(1);
  EXPECT_TRUE(bodies[1]->activeSelf());
  EXPECT_EQ(rig->target, ctl->com[1]);
  EXPECT_EQ(controller->truck, bodies[1]);
}

TEST_F(FourBusTest, ShortArraysAreReportedNotFollowed) {
  bl::SettingsStore::SetInt(keys::SelectedBus, 3);
  Build();
  // Bus 3 needs index 2, but only 0 and 1 remain. The body is still shown, while the camera target
  // stays null.
  ctl->Top.resize(2);
  Frames(2);
  EXPECT_TRUE(bodies[2]->activeSelf());
  EXPECT_EQ(rig->target, nullptr);
}

TEST_F(FourBusTest, HandlersWriteAbsoluteValues) {
  Build();
  Frames(1);
  // Holds a handler as a member pointer with both values expected after it, so the sequence can be
  // read as a table.
  struct Step {
    void (VehicleControllerNew1::*press)();
    float steering, throttle;
  };
  using C = VehicleControllerNew1;
  // Left, then right, then left let go: straight although right is still held. Throttle then
  // reverse: reverse; letting go of either gives none.
  const Step steps[] = {{&C::lftdown, -1, 0},    {&C::rgtdown, 1, 0},  {&C::lfteup, 0, 0},
                        {&C::rgtdown, 1, 0},     {&C::rgteup, 0, 0},   {&C::Racedown, 0, 1},
                        {&C::Revrsedown, 0, -1}, {&C::Raceup, 0, 0},   {&C::Revrsedown, 0, -1},
                        {&C::Revrseup, 0, 0},    {&C::Racedown, 0, 1}, {&C::Revrseup, 0, 0}};
  VehicleControllerNew1& c = *ctl;
  int i = 0;
  for (const Step& s : steps) {
    (c.*s.press)();
    // Both values are checked after every press, so a steering button that disturbed the throttle
    // would show up. Exact comparison works because -1, 0 and 1 have exact float values.
    EXPECT_EQ(vehicle->steering(), s.steering) << "step " << i;
    EXPECT_EQ(vehicle->throttle(), s.throttle) << "step " << i;
    ++i;
  }
}

// The single-bus counterpart: one body, one entry in each list and one body field.
class OneBusTest : public DriveButtonsFixture<VehicleControllerNew2> {
 protected:
  void Build() {
    DriveButtonsFixture::Build(1);
    ctl->Truck1 = bodies[0];
  }
};

TEST_F(OneBusTest, OnlyBusOneIsHandled) {
  struct Case {
    int selected;
    bool shown;
  };
  // Buses 2 and 4 are valid for the four-bus controller, but here they hide the only body and
  // leave the camera target and the gameplay object's bus null.
  for (const Case c : {Case{1, true}, Case{2, false}, Case{4, false}}) {
    bl::SettingsStore::ResetForTests();
    bl::SettingsStore::SetInt(keys::SelectedBus, c.selected);
    Build();
    Frames(2);
    EXPECT_EQ(bodies[0]->activeSelf(), c.shown) << c.selected;
    EXPECT_EQ(rig->target, c.shown ? ctl->com[0] : nullptr) << c.selected;
    EXPECT_EQ(controller->truck, c.shown ? bodies[0] : nullptr) << c.selected;
  }
}

// Right and reverse are followed by left and forward with no release between, so the later press
// must overwrite the earlier one. Letting go of a button that was pressed first also clears the
// value.
TEST_F(OneBusTest, SameHandlersSameValues) {
  Build();
  Frames(1);
  ctl->rgtdown();
  ctl->Revrsedown();
  EXPECT_EQ(vehicle->steering(), 1.0f);
  EXPECT_EQ(vehicle->throttle(), -1.0f);
  ctl->lftdown();
  ctl->Racedown();
  EXPECT_EQ(vehicle->steering(), -1.0f);
  EXPECT_EQ(vehicle->throttle(), 1.0f);
  ctl->rgteup();
  ctl->Raceup();
  EXPECT_EQ(vehicle->steering(), 0.0f);
  EXPECT_EQ(vehicle->throttle(), 0.0f);
}

TEST_F(OneBusTest, NoButtonVehicleInTheScene) {
  Build();
  Frames(1);
  // Removed after the controller has run a frame with it present, so the handlers must cope with a
  // vehicle that disappears during play.
  bl::Destroy(&vehicle->gameObject());
  Frames(1);
  // Reported, and nothing else happens.
  testing::internal::CaptureStderr();
  // Finding the message once is enough, so the check does not tell which of the two presses wrote
  // it.
  ctl->Racedown();
  ctl->lftdown();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no button-driven vehicle"),
            std::string::npos);
}

}  // namespace
