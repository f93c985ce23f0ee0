#include "content/world/LevelHitchBuilder.h"

#include <string>

#include "camera/SmoothFollow.h"
#include "content/levelfile/LevelFile.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "content/world/LevelBuilderShapes.h"
#include "controls/TruckHandOver.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/BusVehicle.h"
#include "platform/vehicle/VehicleTuning.h"
#include "world/AttachTruckscript.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;

namespace world_build {
namespace {

const glm::vec4 kMockCab{0.62f, 0.64f, 0.66f, 1.0f};
const glm::vec4 kMockBox{0.78f, 0.78f, 0.74f, 1.0f};
const glm::vec4 kCab{0.80f, 0.16f, 0.12f, 1.0f};
const glm::vec4 kTrailer{0.92f, 0.92f, 0.90f, 1.0f};
const glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
const glm::vec4 kGlass{0.16f, 0.22f, 0.30f, 1.0f};
const glm::vec4 kYard{0.50f, 0.50f, 0.47f, 1.0f};
const glm::vec4 kMark{0.95f, 0.80f, 0.15f, 1.0f};

// The yard's frame: x across, z along the way the truck drives in; the point at z = 0.
constexpr float kTrailerLength = 12.0f;
constexpr float kCabLength = 5.0f;
constexpr float kTruckWidth = 2.6f;
// The real trailer's front end lies this far behind the tractor's middle, its kingpin this far
// behind its front end, right over the tractor's rear axle.
constexpr float kCoupling = 0.9f;
constexpr float kKingpin = 0.7f;
// The truck's chase view: behind the cab and high enough to look over the trailer.
constexpr float kChaseDistance = 22.0f;
constexpr float kChaseHeight = 14.0f;
// Above the bus's own view; the map view draws over both in its corner.
constexpr float kTruckViewDepth = 2.0f;
constexpr float kInsetDepth = 3.0f;
// Both insets take the top left corner, above the speedometer; never both at once.
constexpr glm::vec4 kInset{0.01f, 0.01f, 0.24f, 0.24f};

// A cab with its nose towards +z, its wheels on the ground at the object.
void Cab(GameObject* o, glm::vec4 colour) {
  Shape("Cab", o, BuiltinMesh::Box, {0, 1.9f, 0.6f}, {kTruckWidth, 2.6f, 2.6f}, colour);
  Shape("Chassis", o, BuiltinMesh::Box, {0, 0.75f, 0}, {kTruckWidth, 0.5f, kCabLength}, kTyre);
  for (float x : {-1.15f, 1.15f})
    for (float z : {-1.6f, 1.4f})
      Shape("Wheel", o, BuiltinMesh::Cylinder, {x, 0.5f, z}, {1.0f, 0.35f, 1.0f}, kTyre,
            {0, 0, 90.0f});
}

// A box trailer whose front end is at local z = 0, running back to -kTrailerLength.
void Trailer(GameObject* o, glm::vec4 colour) {
  Shape("Box", o, BuiltinMesh::Box, {0, 2.4f, -kTrailerLength * 0.5f},
        {kTruckWidth, 3.0f, kTrailerLength}, colour);
  for (float z : {-kTrailerLength + 1.5f, -kTrailerLength + 3.0f})
    for (float x : {-1.15f, 1.15f})
      Shape("Wheel", o, BuiltinMesh::Cylinder, {x, 0.5f, z}, {1.0f, 0.35f, 1.0f}, kTyre,
            {0, 0, 90.0f});
}

// Wheels that turn with the simulated ones: a hub point per wheel, the tyre on it.
void Wheels(GameObject* o, bl::WheeledVehicle& v) {
  const float d = 2.0f * v.tuning().wheelRadius;
  for (int w = 0; w < v.wheelCount(); ++w) {
    GameObject* hub = Point("Wheel:" + std::to_string(w), o,
                            v.tuning().wheels[static_cast<size_t>(w)].connection);
    Shape("Tyre", hub, BuiltinMesh::Cylinder, {0, 0, 0}, {d, 0.35f, d}, kTyre, {0, 0, 90.0f});
    v.SetWheelVisual(w, &hub->transform());
  }
}

// The red tractor unit, its nose towards +z: the cab up front, the fifth wheel behind it.
GameObject* RealCab(GameObject* parent, glm::vec3 at) {
  GameObject* o = Point("originaltruckCamTarget", parent, at);
  const bl::VehicleTuning tuning = bl::VehicleTuning::Truck();
  // As tall as the trailer with its roof fairing, so the chase view sees it over the box.
  Shape("Cab", o, BuiltinMesh::Box, {0, 2.15f, 0.6f}, {kTruckWidth, 2.7f, 2.6f}, kCab);
  Shape("Fairing", o, BuiltinMesh::Box, {0, 3.8f, 0.3f}, {kTruckWidth - 0.2f, 0.6f, 2.0f}, kCab);
  Shape("Windscreen", o, BuiltinMesh::Box, {0, 2.75f, 1.91f}, {kTruckWidth - 0.3f, 0.9f, 0.04f},
        kGlass);
  Shape("Chassis", o, BuiltinMesh::Box, {0, 0.9f, 0}, {kTruckWidth - 0.4f, 0.4f, kCabLength},
        kTyre);
  Shape("FifthWheel", o, BuiltinMesh::Cylinder, {0, 1.12f, -kCoupling}, {1.2f, 0.05f, 1.2f}, kTyre);
  bl::WheeledVehicle::AddChassis(*o, tuning);
  Wheels(o, o->AddComponent<bl::BusVehicle>(tuning));
  // The chase view's aim: the cab, the trailer trailing off below it.
  Point("TruckFollow", o, {0, 2.0f, 0});
  return o;
}

// The trailer, its front end over the tractor's fifth wheel: a hinge about the vertical there
// lets it swing out behind in a turn, never further round than the cab's back corners.
GameObject* RealTrailer(GameObject* parent, glm::vec3 at, bl::BusVehicle& tractor) {
  GameObject* o = Point("TruckTrailer", parent, at);
  const bl::VehicleTuning tuning = bl::VehicleTuning::Trailer();
  Shape("Box", o, BuiltinMesh::Box, {0, 2.65f, -kTrailerLength * 0.5f},
        {kTruckWidth, 3.0f, kTrailerLength}, kTrailer);
  bl::WheeledVehicle::AddChassis(*o, tuning);
  Wheels(o, o->AddComponent<bl::WheeledVehicle>(tuning));
  auto& hinge = o->AddComponent<bl::HingeJoint>();
  hinge.setAnchor({0, 1.1f, -kKingpin});
  hinge.setAxis({0, 1, 0});
  hinge.setLimit(80.0f);
  hinge.setConnectedBody(tractor.body() ? tractor.body() : tractor.GetComponent<bl::Rigidbody>());
  return o;
}

GameObject* ViewOf(const std::string& name, GameObject* parent, glm::vec3 eye, glm::vec3 at,
                   float depth) {
  GameObject* o = Point(name, parent, eye);
  o->transform().setRotation(bl::LookRotation(o->transform().TransformDirection(at - eye)));
  o->AddComponent<bl::Camera>().depth = depth;
  return o;
}

}  // namespace

void BuildHitch(const levelfile::Scripted& sp, GameObject* parent) {
  GameObject* yard = Point("Hitch", parent, sp.spot.position, Yaw(sp.spot.yaw));
  const float run = sp.approach;
  Shape("Yard", yard, BuiltinMesh::Box, {0, 0.02f, -run * 0.5f + 2.0f},
        {8.0f, 0.04f, run + kTrailerLength + 6.0f}, kYard);
  for (float x : {-2.2f, 2.2f})
    Shape("Mark", yard, BuiltinMesh::Box, {x, 0.05f, 0}, {0.2f, 0.02f, 6.0f}, kMark);

  // The point itself: the mock-up's cab driving into it is what hitches.
  GameObject* point = TriggerBox("HitchPoint", yard, {0, 0, 0}, {5.0f, 4.0f, 4.0f});
  auto& hitch = point->AddComponent<AttachTruckscript>();

  // The mock-up: a grey cab that rolls, and the trailer it comes for parked ahead of it.
  GameObject* fake = Point("faketruck", yard, {0, 0.02f, -run});
  fake->setTag("faketruck");
  Cab(fake, kMockCab);
  auto& box = fake->AddComponent<bl::BoxCollider>();
  box.setSize({kTruckWidth, 2.8f, kCabLength});
  box.setCenter({0, 1.45f, 0});
  auto& body = fake->AddComponent<bl::Rigidbody>();
  body.setMass(600.0f);
  body.setDrag(0.3f);
  body.setAngularDrag(2.0f);
  hitch.faketruck = fake;
  GameObject* fakeTrailer = Point("faketrailor", yard, {0, 0, kTrailerLength + 2.5f});
  Trailer(fakeTrailer, kMockBox);
  hitch.faketrailor = fakeTrailer;

  // The real truck, hitched on the point with its trailer, shown by OK: a tractor unit the
  // player drives and a trailer on a hinge at its fifth wheel.
  GameObject* truck = Point("originaltruck", yard, {0, 0, 0});
  GameObject* cab = RealCab(truck, {0, 0.02f, kTrailerLength + 2.5f});
  auto& tractor = *cab->GetComponent<bl::BusVehicle>();
  GameObject* trailer = RealTrailer(truck, {0, 0.02f, kTrailerLength + 2.5f - kCoupling}, tractor);
  tractor.SetTrailer(trailer->GetComponent<bl::WheeledVehicle>());
  truck->SetActive(false);
  hitch.originaltruck = truck;
  hitch.originaltruckCamTarget = cab;
  auto& handOver = truck->AddComponent<TruckHandOver>();
  handOver.truck = &tractor;

  // Views: the mock-up's inset while it waits, then a chase of the real truck and a map.
  GameObject* fakeView = ViewOf("faketruckcamera", yard, {7.0f, 6.0f, -run - 6.0f},
                                {0, 1.0f, -run * 0.5f}, kInsetDepth);
  fakeView->GetComponent<bl::Camera>()->rect = kInset;
  hitch.faketruckcamera = fakeView;
  GameObject* chase = ViewOf("mycamera", yard, {-7.0f, 8.0f, -12.0f},
                             {0, 2.0f, kTrailerLength * 0.7f}, kTruckViewDepth);
  chase->GetComponent<bl::Camera>()->farClipPlane = 560.0f;
  auto& follow = chase->AddComponent<SmoothFollow>();
  bl::Transform* aim = cab->transform().Find("TruckFollow");
  follow.SetTargets(aim, aim, aim, aim, aim);
  follow.SetDistance(kChaseDistance, kChaseHeight);
  follow.SetDamping(2.5f, 2.0f);
  chase->SetActive(false);
  hitch.mycamera = chase;
  handOver.truckView = chase;
  GameObject* map = ViewOf("mapcamera", yard, {0, 60.0f, kTrailerLength * 0.5f - 0.5f},
                           {0, 0, kTrailerLength * 0.5f}, kInsetDepth);
  auto& mapView = *map->GetComponent<bl::Camera>();
  mapView.rect = kInset;
  mapView.fieldOfView = 40.0f;
  map->SetActive(false);
  hitch.mapcamera = map;
  handOver.mapView = &map->transform();

  // The dialog, and the button that hands the screen back to the bus's view and again.
  using namespace level_ui;
  GameObject* canvas = MakeCanvas("HitchUI", 5);
  GameObject* dialog = GameObject::Create("truckAttachDialouge", canvas);
  MakeStretched("Frame", dialog);
  GameObject* panel = MakePanel("Panel", dialog, {1100.0f, 560.0f}, "HITCH", kAccent);
  MakeText("Question", panel, kCentre, {0.0f, 50.0f}, {980.0f, 200.0f},
           "Hitch the trailer to the truck?", kBodySize);
  MakeButton(
      "okbuttonclicked", panel, kBottomCentre, {0.0f, 120.0f}, kDialogButton, kGo, "OK",
      [&hitch] { hitch.okbuttonclicked(); }, "check");
  dialog->SetActive(false);
  hitch.truckAttachDialouge = dialog;
  auto& toggle = MakeButton("camerabutton", canvas, kTopLeft, {260.0f, -700.0f}, {420.0f, 130.0f},
                            kNeutral, "TRUCK / BUS", [&handOver] { handOver.SwitchVehicle(); });
  toggle.gameObject().SetActive(false);
  hitch.camerabutton = &toggle.gameObject();
}

}  // namespace world_build
