/*
 * Checks, scene by scene, that the objects the game's behaviours point to carry the names listed
 * in one table. A row holds a scene, a label, a callable and the expected name; the callable keeps
 * only a pointer to member, so the table can be built before any scene exists. The test goes
 * through the rows in order, loads a scene when it differs from the previous row's, and only then
 * calls the row's callable, which searches the current scene for the behaviour and turns its field
 * into an object. A callable therefore gives an answer only for the scene loaded at that moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CareerFixture.h"
#include "controls/BusComponentsScript.h"
#include "controls/BusModelsDoorSound.h"
#include "controls/DrivingKeys.h"
#include "controls/FirstPersonLook.h"
#include "controls/LeftIndicator.h"
#include "controls/RsetScript.h"
#include "controls/SironScript.h"
#include "controls/SpeedMeter.h"
#include "controls/SteeringWheel1.h"
#include "controls/VehicleControllerNew1.h"
#include "controls/VehicleStandardInput.h"
#include "frontend/BGScript.h"
#include "frontend/BusSelectionScriptNew.h"
#include "frontend/COFeed.h"
#include "frontend/LevelSelectionScript.h"
#include "frontend/MainMenuAnimationScript.h"
#include "frontend/MainMenuScriptNew.h"
#include "frontend/MenuFocus.h"
#include "frontend/VehicleSelection.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/ObjectiveDialogScript.h"
#include "gameplay/PauseMenuScript.h"
#include "gameplay/RouteGuide.h"
#include "gameplay/scriptcrash.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/AttachTruckscript.h"
#include "world/CatchBlast.h"
#include "world/CharcatersHandlerScript.h"
#include "world/ChkPointScript.h"
#include "world/ChkpointScriptPointer.h"
#include "world/ContinueRestore.h"
#include "world/FinalPositionScript.h"
#include "world/HandColliderScript.h"
#include "world/HurdleAnim.h"
#include "world/JunctionSignals.h"
#include "world/LevelCrossing.h"
#include "world/LevelLauncher.h"
#include "world/LightsHandler.h"
#include "world/MoveTrain.h"
#include "world/OffTheRoad.h"
#include "world/OpenBarrier.h"
#include "world/ParkingPositionScript.h"
#include "world/PassengerEndPosition.h"
#include "world/RouteStopScript.h"
#include "world/kineticScript.h"
#include "world/light12.h"
#include "world/raycastFirring.h"

using bl::GameObject;

namespace e2e {
namespace {

// The three overloads let Ref and RefAt take fields of different pointer types: overload
// resolution picks the one that fits and each yields the owning object. An object pointer is
// passed through unchanged, so a null field stays null and is reported by the test instead of
// being dereferenced.
const GameObject* ObjectOf(const GameObject* o) {
  return o;
}
// Takes fields whose type derives from bl::Component. The conversion to the base pointer needs the
// full definition of the field's class, so a row with a new component type may need that type's
// header included above.
const GameObject* ObjectOf(const bl::Component* c) {
  return c ? &c->gameObject() : nullptr;
}
// Transform fields get an overload of their own. The result is the object the transform sits on,
// so a row for such a field expects that object's name.
const GameObject* ObjectOf(const bl::Transform* t) {
  return t ? &t->gameObject() : nullptr;
}

// The first behaviour of the kind in the loaded scene, on a hidden object too (the driving
// hud waits hidden for the engine to start).
template <class B>
B* Any() {
  // Shared by the visitor across the roots: null until the first match, and then left alone. If
  // the scene has several behaviours of the kind, only the first in root order is looked at, so a
  // row checks one instance and not the others.
  B* found = nullptr;
  // There is no break once a match is found, so the later roots are still handed to the walk. The
  // test on `found` in the visitor is what keeps the first match from being replaced by one under
  // a later root.
  for (GameObject* root : bl::Scene::current()->roots())
    bl::ForEachInHierarchy(*root, [&](GameObject& o) {
      // The visitor asks for the component only while nothing has been found, so an object visited
      // after the match can't overwrite it with another instance or with null.
      if (!found) found = o.GetComponent<B>();
      // False tells the walk that it need not go on, true that the search is still open.
      return !found;
    });
  return found;
}

// The object a behaviour's field refers to, in the loaded scene: nothing when no object
// carries the behaviour or the field is empty.
template <class B, class T>
std::function<const GameObject*()> Ref(T* B::*field) {
  // Captures the pointer to member by value. It names a field of a class and no particular object,
  // so the callable stays valid when scenes are unloaded and can be made before the first one is
  // loaded.
  return [field]() -> const GameObject* {
    // Searched again on each call. Keeping the behaviour from an earlier call would leave a
    // pointer into a scene that has since been replaced.
    B* b = Any<B>();
    // A missing behaviour and an empty field both end as null, so the test's message is the same
    // for the two; the label tells which class and field to look at.
    return b ? ObjectOf(b->*field) : nullptr;
  };
}
// The counterpart of Ref for a field that is a vector of pointers: it follows one element, chosen
// when the row is written.
template <class B, class T>
std::function<const GameObject*()> RefAt(std::vector<T*> B::*field, size_t i) {
  return [field, i]() -> const GameObject* {
    B* b = Any<B>();
    // The index is compared with the size before the element is read, so an array shorter than the
    // row expects gives null and a reported failure, not a read past its end. With nine entries in
    // `levls`, the row for index 9 would take this path.
    return b && i < (b->*field).size() ? ObjectOf((b->*field)[i]) : nullptr;
  };
}

// One row of the table. The macros below fill it as an aggregate, by position, so the order of the
// members here and of the values in FIELD and ELEMENT must change together.
struct Named {
  // Passed to the scene loader as it stands, and compared with the previous row's scene to decide
  // whether a load is needed.
  const char* scene;
  const char* field;  // Class.field, as a bug report names it
  // Call it only while the row's scene is the loaded one. Null means that there is nothing to
  // compare.
  std::function<const GameObject*()> refers;
  // The whole name of the object itself, without the path of its parents.
  const char* name;
};

// Builds the label from the same tokens as the member pointer, so the two can't drift apart and a
// renamed field stops its row from compiling. FIELD("Level1", SpeedMeter, needle, "needle")
// becomes { "Level1", "SpeedMeter.needle", Ref(&SpeedMeter::needle), "needle" }. For an inherited
// field the member pointer has the type of the class that declares it, and the lookup is then for
// that class.
#define FIELD(scene, Class, field, name) \
  { scene, #Class "." #field, Ref(&Class::field), name }
// The index goes into the label as it is written, so a plain number reads best: levls with 9 gives
// "LevelSelectionScript.levls[9]". The expected name is given separately and follows the scene's
// own form, "levls:9" with a colon.
#define ELEMENT(scene, Class, field, i, name) \
  { scene, #Class "." #field "[" #i "]", RefAt(&Class::field, i), name }

// The names scripts, tests and bug reports use for what the game's behaviours refer to. Rows
// of one scene stay together: the scene is loaded once for them. An object that several fields
// refer to carries one of their names, or the one an object of that kind is known by
// ("Main Camera", "Vehicles", "Truck1").
const Named kNames[] = {
    FIELD("Level1", GameplayScript, plzwait, "plzwait"),
    FIELD("Level1", GameplayScript, GameCompleteDialog, "GameCompleteDialog"),
    FIELD("Level1", GameplayScript, GameFailDialog, "GameFailDialog"),
    FIELD("Level1", GameplayScript, blackImage, "blackImage"),
    FIELD("Level1", GameplayScript, TimeText, "TimeText"),
    FIELD("Level1", GameplayScript, CountText, "CountText"),
    FIELD("Level1", GameplayScript, LevelText, "LevelText"),
    FIELD("Level1", PauseMenuScript, PauseDialog, "PauseDialog"),
    FIELD("Level1", PauseMenuScript, startEngin, "startEngin"),
    FIELD("Level1", PauseMenuScript, buttonschecked, "buttonschecked"),
    FIELD("Level1", PauseMenuScript, steeringchecked, "steeringchecked"),
    FIELD("Level1", PauseMenuScript, tiltchecked, "tiltchecked"),
    FIELD("Level1", PauseMenuScript, Steering, "Steering"),
    FIELD("Level1", PauseMenuScript, LeftButton, "LeftButton"),
    FIELD("Level1", PauseMenuScript, RightButton, "RightButton"),
    FIELD("Level1", ObjectiveDialogScript, ObjectiveDialog, "ObjectiveDialog"),
    FIELD("Level1", BusComponentsScript, LeftIndicator, "Left-Ind"),
    FIELD("Level1", BusComponentsScript, rightIndicator, "right-ind"),
    FIELD("Level1", BusComponentsScript, headlights, "Headlight"),
    FIELD("Level1", BusComponentsScript, horn, "horn"),
    FIELD("Level1", BusComponentsScript, indicator, "indicator"),
    FIELD("Level1", SpeedMeter, busSpeedText, "busSpeedText"),
    FIELD("Level1", SpeedMeter, needle, "needle"),
    // One engine sound, which three fields refer to: the bus's own field names it.
    FIELD("Level1", VehicleStandardInput, StartEngineSound, "StartEngineSound"),
    FIELD("Level1", GameplayScript, ssound, "StartEngineSound"),
    FIELD("Level1", scriptcrash, soundMain, "StartEngineSound"),
    FIELD("Level1", VehicleControllerNew1, Truck1, "Truck1"),
    FIELD("Level1", VehicleControllerNew1, Truck4, "Truck4"),
    ELEMENT("Level1", VehicleControllerNew1, truckS, 0, "Truck1"),
    ELEMENT("Level1", GameplayScript, GameButtons, 0, "LeftButton"),
    ELEMENT("Level1", GameplayScript, GameButtons, 1, "RightButton"),
    ELEMENT("Level1", GameplayScript, GameButtons, 2, "Steering"),
    FIELD("Level1", SteeringWheel1, InputController, "Truck1"),
    FIELD("Level1", RsetScript, Busses, "Vehicles"),
    FIELD("Level1", SironScript, siren1, "siren1"),
    FIELD("Level1", SironScript, siren2, "siren2"),
    FIELD("Level1", SironScript, siren, "siren"),
    FIELD("Level1", ParkingPositionScript, MainCamera, "Main Camera"),
    FIELD("Level1", ParkingPositionScript, ParkingCamera, "ParkingCamera"),
    FIELD("Level1", ParkingPositionScript, Characters, "Characters"),
    FIELD("Level1", ParkingPositionScript, OpenGateButton, "OpenGateButton"),
    FIELD("Level1", ParkingPositionScript, parkingImage, "parkingImage"),
    FIELD("Level1", ParkingPositionScript, bus1FinalPosition, "bus1FinalPosition"),
    ELEMENT("Level1", ParkingPositionScript, busanim, 0, "busanim:0"),
    ELEMENT("Level1", ParkingPositionScript, Buses, 0, "Truck1"),
    FIELD("Level1", FinalPositionScript, MainCamera, "Main Camera"),
    FIELD("Level1", FinalPositionScript, ParkingCamera, "ParkingCamera"),
    FIELD("Level1", FinalPositionScript, Characters, "Characters"),
    FIELD("Level1", ChkpointScriptPointer, chkPoint, "chkPoint"),
    FIELD("Level1", scriptcrash, soundcrash, "soundcrash"),
    FIELD("Level1", scriptcrash, particles, "particles"),
    FIELD("Level1", scriptcrash, particles1, "particles1"),
    FIELD("Level1", scriptcrash, PCamera, "PCamera"),
    FIELD("Level1", scriptcrash, MCamera, "Main Camera"),
    FIELD("Level1", scriptcrash, collidr, "collidr"),
    FIELD("Level1", scriptcrash, collid1, "collid1"),
    FIELD("Level1", GameplayScript, truck, "Truck1"),
    FIELD("Level1", ParkingPositionScript, bus5FinalPosition, "bus5FinalPosition"),
    // The fade image is the controller's own.
    FIELD("Level1", ChkpointScriptPointer, BlackImage, "blackImage"),
    FIELD("Level1", ChkPointScript, chkp, "chkp"),
    FIELD("Level1", LeftIndicator, leftIndicator, "leftIndicator"),
    FIELD("Level1", DrivingKeys, startEngine, "startEngin"),
    FIELD("Level1", PassengerEndPosition, cha, "cha"),
    FIELD("Level1", RouteGuide, board, "board"),
    FIELD("Level1", RouteGuide, arrow, "arrow"),
    FIELD("Level1", RouteGuide, distance, "distance"),
    // Each bus's doors are an element of the stops' array; the hiss is the sound's own field.
    FIELD("Level1", BusModelsDoorSound, doors, "busanim:0"),
    FIELD("Level1", BusModelsDoorSound, hiss, "hiss"),

    FIELD("BalloonMode 2", raycastFirring, Bullet, "Bullet"),
    FIELD("BalloonMode 2", raycastFirring, fire, "fire"),
    FIELD("BalloonMode 2", raycastFirring, Sound, "Sound"),
    FIELD("BalloonMode 2", raycastFirring, emptysound, "emptysound"),
    FIELD("BalloonMode 2", GameplayScript, BLevelsObject, "BLevelsObject"),
    FIELD("BalloonMode 2", GameplayScript, Istpersonplayer, "Istpersonplayer"),
    FIELD("BalloonMode 2", GameplayScript, objective, "objective"),
    FIELD("BalloonMode 2", FirstPersonLook, body, "Istpersonplayer"),
    FIELD("BalloonMode 2", FirstPersonLook, head, "Main Camera"),
    FIELD("BalloonMode 2", HandColliderScript, handPNG, "handPNG"),
    FIELD("BalloonMode 2", CharcatersHandlerScript, businessmancharacter, "businessmancharacter"),
    FIELD("BalloonMode 2", LevelLauncher, Launcher, "Launcher"),
    FIELD("BalloonMode 2", LevelLauncher, Gun, "fire"),

    FIELD("DestructionLevels", GameplayScript, LevelsObject, "LevelsObject"),
    FIELD("DestructionLevels", GameplayScript, killCollider, "killCollider"),
    FIELD("DestructionLevels", HurdleAnim, Explo, "Explo"),
    FIELD("DestructionLevels", CatchBlast, flash, "Explo"),
    FIELD("DestructionLevels", CatchBlast, bang, "bang"),
    FIELD("DestructionLevels", kineticScript, controllert, "controllert"),
    FIELD("DestructionLevels", OffTheRoad, shell, "shell"),
    FIELD("DestructionLevels", ContinueRestore, failVolume, "failVolume"),

    FIELD("Gallery", COFeed, content, "content"),
    FIELD("Gallery", COFeed, feedtemplate, "feedtemplate"),

    FIELD("Level4", MoveTrain, train, "train"),
    FIELD("Level4", MoveTrain, trainSound, "trainSound"),
    FIELD("Level4", OpenBarrier, phatak1, "phatak1"),
    FIELD("Level4", OpenBarrier, phatak2, "phatak2"),
    FIELD("Level4", OpenBarrier, trainSound, "trainSound"),
    FIELD("Level4", LightsHandler, rightLight, "rightLight"),
    FIELD("Level4", LightsHandler, leftLight, "leftLight"),
    FIELD("Level4", scriptcrash, collidr, "collidr"),
    FIELD("Level4", scriptcrash, collid1, "collid1"),
    FIELD("Level4", LevelCrossing, train, "train"),
    FIELD("Level4", LevelCrossing, barrier, "barrier"),
    FIELD("Level4", LevelCrossing, lamps, "lamps"),
    FIELD("Level4", LevelCrossing, guard, "guard"),

    FIELD("Level7", light12, l1, "l1"),
    FIELD("Level7", light12, l2, "l2"),

    FIELD("FreeMode", AttachTruckscript, truckAttachDialouge, "truckAttachDialouge"),
    FIELD("FreeMode", AttachTruckscript, camerabutton, "camerabutton"),
    FIELD("FreeMode", AttachTruckscript, faketruck, "faketruck"),
    FIELD("FreeMode", AttachTruckscript, faketrailor, "faketrailor"),
    FIELD("FreeMode", AttachTruckscript, originaltruck, "originaltruck"),
    FIELD("FreeMode", AttachTruckscript, originaltruckCamTarget, "originaltruckCamTarget"),
    FIELD("FreeMode", AttachTruckscript, mycamera, "mycamera"),
    FIELD("FreeMode", AttachTruckscript, faketruckcamera, "faketruckcamera"),
    FIELD("FreeMode", AttachTruckscript, mapcamera, "mapcamera"),
    FIELD("FreeMode", RouteStopScript, MainCamera, "Main Camera"),
    FIELD("FreeMode", RouteStopScript, ParkingCamera, "ParkingCamera"),
    FIELD("FreeMode", RouteStopScript, Characters, "Characters"),
    FIELD("FreeMode", RouteStopScript, Riders, "Riders"),
    FIELD("FreeMode", RouteStopScript, OpenGateButton, "OpenGateButton"),
    FIELD("FreeMode", RouteStopScript, parkingImage, "parkingImage"),
    FIELD("FreeMode", JunctionSignals, warning, "warning"),

    FIELD("MainMenu", MainMenuScriptNew, MainMenuButtons, "MainMenuButtons"),
    FIELD("MainMenu", MainMenuScriptNew, RateUsDialog, "RateUsDialog"),
    FIELD("MainMenu", MainMenuScriptNew, ExitDialog, "ExitDialog"),
    FIELD("MainMenu", BGScript, BG, "BG"),
    FIELD("MainMenu", BGScript, btn, "btn"),
    FIELD("MainMenu", MainMenuAnimationScript, img1, "img1"),
    FIELD("MainMenu", MainMenuAnimationScript, img4, "img4"),
    FIELD("MainMenu", BGScript, Bg, "BG"),
    FIELD("MainMenu", MenuFocus, highlight, "highlight"),

    FIELD("LevelSelection", LevelSelectionScript, plzwait, "plzwait"),
    FIELD("LevelSelection", LevelSelectionScript, Loading, "Loading"),
    FIELD("LevelSelection", LevelSelectionScript, loading2, "loading2"),
    ELEMENT("LevelSelection", LevelSelectionScript, levls, 0, "levls:0"),
    ELEMENT("LevelSelection", LevelSelectionScript, levls, 9, "levls:9"),
    ELEMENT("LevelSelection", LevelSelectionScript, locks, 0, "locks:0"),
    ELEMENT("LevelSelection", LevelSelectionScript, locks, 9, "locks:9"),

    FIELD("BusSelection", BusSelectionScriptNew, cashText, "cashText"),
    FIELD("BusSelection", BusSelectionScriptNew, bbar, "bbar"),
    FIELD("BusSelection", BusSelectionScriptNew, BuyButton, "BuyButton"),
    FIELD("BusSelection", BusSelectionScriptNew, Locked, "Locked"),
    FIELD("BusSelection", BusSelectionScriptNew, mainMenu, "mainMenu"),
    FIELD("BusSelection", BusSelectionScriptNew, cmra, "cmra"),
    FIELD("BusSelection", BusSelectionScriptNew, BusPriceText, "BusPriceText"),
    FIELD("BusSelection", BusSelectionScriptNew, BuyDialog, "BuyDialog"),
    FIELD("BusSelection", BusSelectionScriptNew, NotEnoughCashDialog, "NotEnoughCashDialog"),
    FIELD("BusSelection", BusSelectionScriptNew, leftButton, "leftButton"),
    FIELD("BusSelection", BusSelectionScriptNew, rightButton, "rightButton"),
    FIELD("BusSelection", BusSelectionScriptNew, VideoButton, "VideoButton"),
    FIELD("BusSelection", BusSelectionScriptNew, Bus1, "Bus1"),
    FIELD("BusSelection", BusSelectionScriptNew, Bus4, "Bus4"),
    ELEMENT("BusSelection", BusSelectionScriptNew, Exitanim, 0, "Exitanim:0"),
    ELEMENT("BusSelection", BusSelectionScriptNew, Cashanim, 1, "Cashanim:1"),
    FIELD("BusSelection", BusSelectionScriptNew, cmra1, "cmra1"),
    FIELD("BusSelection", BusSelectionScriptNew, cmra5, "cmra5"),
    FIELD("BusSelection", BusSelectionScriptNew, Bus2, "Bus2"),

    FIELD("Garage", VehicleSelection, target1, "target1"),
    FIELD("Garage", VehicleSelection, window1, "window1"),
    FIELD("Garage", VehicleSelection, window2, "window2"),
};

// Adds nothing to CareerFixture; it gives the suite its own name while Step and the rest of the
// set-up come from the base.
class ObjectNamesTest : public CareerFixture {};

// One test covers the whole table, so that consecutive rows can share a loaded scene. A wrong row
// is reported and the walk goes on; only a scene that fails to load ends it.
TEST_F(ObjectNamesTest, EveryObjectABehaviourRefersToCarriesTheNameTheRulesGiveIt) {
  // The scene the previous row was checked in. It lives outside the loop because the decision to
  // load depends on it.
  std::string loaded;
  for (const Named& n : kNames) {
    // Only the previous row's scene is remembered. A "Level1" row placed after the "BalloonMode 2"
    // rows would still be checked correctly, but at the cost of loading Level1 a second time.
    if (loaded != n.scene) {
      // Fatal, unlike the checks below: without the scene, its rows would be resolved against
      // whatever was loaded before and fail with misleading messages.
      ASSERT_TRUE(bl::SceneManager::LoadSceneNow(n.scene)) << bl::SceneManager::lastError();
      // The fields are read after a step has run, not straight after the load.
      Step(1);
      // Set only once the load has succeeded, so it matches the scene the next callable will
      // search.
      loaded = n.scene;
    }
    // Belongs to the loaded scene, so it is used within this pass of the loop and not kept for the
    // next row, which may load another scene.
    const GameObject* o = n.refers();
    // Handled apart from a wrong name because the comparison below dereferences the pointer. The
    // failure is not fatal, and `continue` goes on to the next row, so one run lists the broken
    // references together.
    if (!o) {
      ADD_FAILURE() << n.scene << ": " << n.field << " refers to nothing";
      continue;
    }
    // Also not fatal. The message adds the scene and the label, since the two names alone would
    // not tell which row failed: "Truck1", for one, is expected by several.
    EXPECT_EQ(o->name(), n.name) << n.scene << ": " << n.field;
  }
}

}  // namespace
}  // namespace e2e
