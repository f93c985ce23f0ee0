/*
 * Registers four scenes made from two patterns: a lit stage with a carousel of four vehicles, and
 * a plain screen that confirms the choice and offers the next step. Each registration passes in
 * the scene names for going back or on, so the route through the menus is set at the bottom of the
 * file. The carousel component handles the arrows and the select button. The confirming screen
 * gets the chosen number from the settings store, not from the carousel's objects, which belong to
 * another scene.
 */
#include "content/showroom/CarouselScenes.h"

#include <string>

#include "content/bus/BusBody.h"
#include "content/menus/MenuParts.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "content/world/LevelBuilderShapes.h"
#include "frontend/BGScript.h"
#include "frontend/VehicleSelection1.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using namespace level_ui;

namespace showroom {

namespace {

// The carousel stands this far from the point it faces and circles, its vehicles on that
// point: a slow turntable with a little sway.
constexpr float kArm = 0.8f;

const glm::vec4 kFloor{0.24f, 0.26f, 0.30f, 1.0f};
const glm::vec4 kDisc{0.62f, 0.64f, 0.70f, 1.0f};
const glm::vec4 kRim{1.0f, 0.73f, 0.10f, 1.0f};
const glm::vec4 kGlass{0.20f, 0.28f, 0.35f, 1.0f};
const glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
const glm::vec4 kCarPaints[] = {{0.80f, 0.15f, 0.12f, 1},
                                {0.15f, 0.35f, 0.80f, 1},
                                {0.92f, 0.92f, 0.92f, 1},
                                {0.20f, 0.60f, 0.30f, 1}};

void Load(const char* scene) {
  bl::SceneManager::LoadScene(scene);
}

// A town car to look at: body, cabin and wheels.
void BuildCar(GameObject* parent, int n) {
  GameObject* car = world_build::Point("Car" + std::to_string(n), parent, {0.0f, 0.0f, 0.0f});
  // Cars are numbered from 1, so n - 1 picks the paint; n = 0 would give index -1, outside the
  // table. The remainder only matters for numbers above 4.
  const glm::vec4 paint = kCarPaints[(n - 1) % 4];
  // Each car is 0.3 m longer than the one before: 4.2 m for car 1, 5.1 m for car 4. Cabin length
  // and wheel positions scale with it.
  const float length = 3.9f + 0.3f * static_cast<float>(n);
  world_build::Shape("Body", car, BuiltinMesh::Box, {0, 0.75f, 0}, {1.8f, 0.7f, length}, paint);
  world_build::Shape("Cabin", car, BuiltinMesh::Box, {0, 1.38f, -0.2f},
                     {1.6f, 0.6f, length * 0.55f}, kGlass);
  // Four wheels, one for each pairing of side and end. Their centre height equals half their 0.72
  // m diameter, so they touch the ground at y = 0.
  for (float x : {-0.85f, 0.85f})
    for (float z : {-length * 0.32f, length * 0.32f})
      world_build::Shape("Tyre", car, BuiltinMesh::Cylinder, {x, 0.36f, z}, {0.72f, 0.25f, 0.72f},
                         kTyre, {0, 0, 90});
}

// The stage: floor, turntable, light and camera framing a vehicle of `size` metres.
void BuildStage(float size) {
  // These settings are static and not part of an object in the scene, so the stage sets the ones
  // it depends on itself.
  bl::RenderSettings::ambientLight = {0.55f, 0.56f, 0.60f};
  bl::RenderSettings::fog.enabled = false;
  GameObject* stage = GameObject::Create("Stage");
  world_build::Shape("Floor", stage, BuiltinMesh::Box, {0, -0.05f, 0}, {200, 0.1f, 200}, kFloor);
  world_build::Shape("Turntable", stage, BuiltinMesh::Cylinder, {0, 0, 0},
                     {size * 1.3f, 0.2f, size * 1.3f}, kDisc);
  // Slightly wider than the turntable and 2 cm lower, so only its edge shows. For a size of 15 the
  // two are 20.1 m and 19.5 m across, which leaves a ring 0.3 m wide.
  world_build::Shape("Rim", stage, BuiltinMesh::Cylinder, {0, -0.02f, 0},
                     {size * 1.34f, 0.2f, size * 1.34f}, kRim);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().setRotation(bl::EulerToQuat({55.0f, 200.0f, 0.0f}));
  sun->AddComponent<bl::Light>().intensity = 0.9f;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  // The camera's place scales with the vehicle, so buses and cars fill the picture alike: size 15
  // gives (8.25, 4.5, 15.75) and size 6 gives (3.3, 1.8, 6.3). It aims at a point 1 m above the
  // middle in both cases.
  const glm::vec3 at{size * 0.55f, size * 0.3f, size * 1.05f};
  cam->transform().setPosition(at);
  cam->transform().setRotation(bl::LookRotation(glm::vec3(0.0f, 1.0f, 0.0f) - at));
  auto& c = cam->AddComponent<bl::Camera>();
  c.fieldOfView = 45.0f;
  c.skyTop = {0.20f, 0.22f, 0.27f};
  c.skyHorizon = {0.45f, 0.47f, 0.52f};
}

// A carousel of four vehicles on the stage with its arrows, select and back buttons.
template <class Carousel, class Build>
void BuildCarousel(const std::string& title, const char* back, Build build) {
  GameObject* centre = world_build::Point("target1", nullptr, {0.0f, 0.2f, 0.0f});
  // The root starts one arm's length behind the centre and each slot lies one arm's length in
  // front of the root, so -0.8 + 0.8 puts the vehicles right on the centre. Changing only one of
  // the two offsets would make them swing around it.
  GameObject* root = world_build::Point("Carousel", nullptr, {0.0f, 0.2f, -kArm});
  for (int n = 1; n <= 4; ++n) {
    // Slot names count from 0 while the builders count from 1: "Vehicle:0" holds vehicle 1. All
    // four slots share one spot, so vehicles shown together would overlap.
    GameObject* slot = world_build::Point("Vehicle:" + std::to_string(n - 1), root, {0, 0, kArm});
    build(slot, n);
  }
  auto& carousel = root->AddComponent<Carousel>();
  carousel.target1 = centre;
  carousel.orbitY = true;

  menus::AddClickSound();
  GameObject* canvas = MakeCanvas("CarouselUI", 0);
  // The handlers keep only the pointer to the scene name and run long after this function has
  // returned. Callers must therefore pass a string that lives on, as the literals in the
  // registrations do.
  menus::AddHeader(canvas, title, "BackButtonClicked", [back] { Load(back); });
  // Each arrow gets its own full-size parent that is handed to the carousel, so one arrow can be
  // hidden without the other.
  carousel.window1 = &MakeStretched("window1", canvas).gameObject();
  carousel.window2 = &MakeStretched("window2", canvas).gameObject();
  // Turns a VehicleSelection method into a click handler for this carousel, which is why the
  // Carousel type must derive from VehicleSelection. The reference is to the component, not to a
  // local object, so it stays valid for as long as the component lives.
  auto call = [&carousel](void (VehicleSelection::*fn)()) {
    return [&carousel, fn] { (carousel.*fn)(); };
  };
  MakeButton("LeftButton", carousel.window1, {0.0f, 0.5f}, {140, 0}, glm::vec2(kRoundButton),
             kNeutral, "", call(&VehicleSelection::LeftButton), "arrow-left");
  MakeButton("RightButton", carousel.window2, {1.0f, 0.5f}, {-140, 0}, glm::vec2(kRoundButton),
             kNeutral, "", call(&VehicleSelection::RightButton), "arrow-right");
  MakeButton("SelectButton", canvas, kBottomCentre, {0, 130}, kWideButton, kGo, "CHOOSE",
             call(&VehicleSelection::SelectButton), "check");
  // Gives the back action of the menu focus the same target as the header's back button.
  menus::AddMenuFocus([back] { Load(back); });
}

// The screen after a carousel's choice: what was chosen and where to go from here.
void BuildChoiceScreen(const std::string& title, const std::string& what,
                       const std::string& nextCaption, std::function<void()> next,
                       const char* back) {
  menus::AddClickSound();
  GameObject* canvas = MakeCanvas("ChoiceUI", 0);
  menus::AddScreenBackground(canvas, {0.07f, 0.10f, 0.19f, 1.0f});
  menus::AddHeader(canvas, title, "BackButtonClicked", [back] { Load(back); });
  // The stored choice counts from 0 and the text from 1, so a stored 0 with "Bus" reads "Bus 1 it
  // is."
  const int chosen = bl::SettingsStore::GetInt(keys::VehicleSelected, keys::VehicleSelectedDefault);
  MakeText("Chosen", canvas, kCentre, {0, 140}, {1200, 140},
           what + " " + std::to_string(chosen + 1) + " it is.", kTitleSize, kAccent);
  MakeButton("NextButtonClicked", canvas, kCentre, {-320, -120}, kWideButton, kGo, nextCaption,
             std::move(next), "play");
  MakeButton(
      "MainMenuButtonClicked", canvas, kCentre, {320, -120}, kWideButton, kLeave, "MAIN MENU",
      [] {
        // The flag is static and outlives this scene. It is set before the load so that it already
        // holds when the next scene is built.
        BGScript::BGG = true;
        Load("MainMenu");
      },
      "home");
  menus::AddMenuFocus([back] { Load(back); });
}

}  // namespace

void RegisterCarouselScenes() {
  bl::SceneManager::Register("Garage", [](bl::Scene&) {
    // The stage size is in metres and follows the vehicles: 15 for the buses here, 6 for the cars
    // in "CarPark".
    BuildStage(15.0f);
    BuildCarousel<VehicleSelection>(
        "GARAGE", "BusSelection", [](GameObject* slot, int n) { bus::BuildShowroomBus(n, slot); });
    return true;
  });
  // The spelling matters: "Mainmenu" is the screen after the garage, while the home button on that
  // screen loads "MainMenu", a different scene.
  bl::SceneManager::Register("Mainmenu", [](bl::Scene&) {
    BuildChoiceScreen(
        "GARAGE", "Bus", "CAR PARK", [] { Load("CarPark"); }, "Garage");
    return true;
  });
  bl::SceneManager::Register("CarPark", [](bl::Scene&) {
    BuildStage(6.0f);
    BuildCarousel<VehicleSelection1>("CAR PARK", "Mainmenu",
                                     [](GameObject* slot, int n) { BuildCar(slot, n); });
    return true;
  });
  bl::SceneManager::Register("Levelmenu", [](bl::Scene&) {
    BuildChoiceScreen(
        "CAR PARK", "Car", "LEVELS", [] { Load("LevelSelection"); }, "CarPark");
    return true;
  });
}

}  // namespace showroom
