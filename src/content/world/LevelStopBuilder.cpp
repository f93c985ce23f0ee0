/*
 * Builds the bus stops of a level: the bay with its trigger, marker and parking camera, passengers
 * of boxes and spheres with paths to walk, counting volumes and roadside props. BuildStops drives
 * it all and makes the stops back to front, because a bay's script is handed the objects that come
 * after it. Passenger paths and door volumes depend on a bus model's layout, so stops on the way
 * use the selected bus, while the final stop is laid out once per model. Much of what is made
 * starts inactive or disabled, and the scripts wired up here receive references to it. Positions
 * start in the stop's own frame, x towards the door side and y ahead, and go through World before
 * they are set.
 */
#include "content/world/LevelStopBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "content/bus/BusModelCatalog.h"
#include "content/levelfile/LevelFile.h"
#include "content/levelfile/LevelFileStops.h"
#include "content/world/LevelBuilderSceneRefs.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/LevelPropBuilder.h"
#include "content/world/ShadowPatches.h"
#include "gameplay/RouteProgress.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Animator.h"
#include "platform/vehicle/PathMover.h"
#include "world/CharcatersHandlerScript.h"
#include "world/FinalPositionScript.h"
#include "world/ParkingPositionScript.h"
#include "world/PassengerEndPosition.h"
#include "world/PassengerEndPositionFinalPosition.h"
#include "world/RouteStopScript.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using levelfile::Stop;
using world_build::Point;
using world_build::Shape;

namespace world_build {

namespace {

// Equal to the kerb and pavement height of the roundabout builder; passengers and props stand on
// it.
constexpr float kPavementY = 0.15f;
// One final bay for each bus model. BuildIntermediate reads exactly five entries by index, so a
// change here needs matching script fields there.
constexpr int kFinalStops = 5;
const glm::vec4 kMarker{1.0f, 0.80f, 0.10f, 0.45f};
const glm::vec4 kSkin{0.93f, 0.76f, 0.62f, 1.0f};
const glm::vec4 kTrousers{0.18f, 0.20f, 0.28f, 1.0f};
constexpr std::array<glm::vec4, 6> kShirts = {
    glm::vec4{0.85f, 0.25f, 0.22f, 1}, glm::vec4{0.20f, 0.50f, 0.85f, 1},
    glm::vec4{0.95f, 0.75f, 0.20f, 1}, glm::vec4{0.30f, 0.65f, 0.35f, 1},
    glm::vec4{0.65f, 0.35f, 0.70f, 1}, glm::vec4{0.95f, 0.95f, 0.95f, 1}};

glm::vec3 World(const levelfile::Stop& stop, glm::vec2 local, float y = kPavementY) {
  return levelfile::StopToWorld(stop, local, y);
}

// A limb that swings from its top.
GameObject* Limb(const std::string& name, GameObject* body, glm::vec3 hip, glm::vec3 size,
                 glm::vec4 colour) {
  GameObject* joint = Point(name, body, hip);
  // Hung half its length below the joint, the box has its top at the joint, so turning the joint
  // swings it like a real limb.
  Shape("Part", joint, BuiltinMesh::Box, {0, -size.y * 0.5f, 0}, size, colour);
  return joint;
}

// Idle, and a walk that swings legs and arms in turn.
void AddWalk(bl::Animator& anim, const std::array<GameObject*, 4>& limbs) {
  bl::Animator::State idle{"Idle", 0.3f, false, false, bl::Animator::Ease::Smooth, {}};
  bl::Animator::State walk{"Walk", 0.8f, true, false, bl::Animator::Ease::Linear, {}};
  for (size_t i = 0; i < limbs.size(); ++i) {
    // Limbs come as left leg, right leg, left arm, right arm. Even indices start forward in sign
    // and odd ones opposite, with legs at 28 degrees and arms at 20: the four swings are 28, -28,
    // 20 and -20.
    const float swing = (i % 2 == 0 ? 1.0f : -1.0f) * (i < 2 ? 28.0f : 20.0f);
    // The flags animate rotation but not position, so the empty positions in the keys don't pull
    // the joints away from hip and shoulder. Idle holds a zero-rotation key for each limb, so that
    // it has a rest pose to return to after walking.
    bl::Animator::Track still{
        &limbs[i]->transform(), {{{}, {0, 0, 0}, {1, 1, 1}}}, false, true, false};
    bl::Animator::Track swingTrack = still;
    // The first and last keys are the same, so the looping walk closes without a jump.
    swingTrack.keys = {{{}, {0, 0, 0}, {1, 1, 1}},
                       {{}, {swing, 0, 0}, {1, 1, 1}},
                       {{}, {0, 0, 0}, {1, 1, 1}},
                       {{}, {-swing, 0, 0}, {1, 1, 1}},
                       {{}, {0, 0, 0}, {1, 1, 1}}};
    idle.tracks.push_back(still);
    walk.tracks.push_back(swingTrack);
  }
  anim.states = {idle, walk};
  anim.defaultState = "Idle";
  anim.transitions = {{"walk", true, "Walk", ""}, {"walk", false, "Idle", ""}};
}

// Builds one passenger standing at the first point of `path`, which must not be empty. `look`
// varies the figure: height cycles through three scales and shirts through six, so look 4 gives
// scale 1.06 and the fifth shirt. It must not be negative, since it indexes the shirts.
GameObject* Passenger(const std::string& name, GameObject* group, int look,
                      const std::vector<glm::vec3>& path) {
  GameObject* p = GameObject::Create(name, group);
  p->transform().setPosition(path.front());
  p->setTag("passengers");
  const float h = 1.0f + 0.06f * static_cast<float>(look % 3);
  const glm::vec4 shirt = kShirts[static_cast<size_t>(look) % kShirts.size()];
  // Body parts are stacked from the leg length, 0.95 * h. Legs hang from that height down to the
  // ground, and the torso, head and arms are offset up from it, so a taller figure gets longer
  // legs under the same torso. The capsule below keeps one size for all heights.
  GameObject* body = Point("businessmancharacter", p, {0, 0, 0});
  Shape("Torso", body, BuiltinMesh::Box, {0, 0.95f * h + 0.3f, 0}, {0.46f, 0.62f, 0.26f}, shirt);
  Shape("Head", body, BuiltinMesh::Sphere, {0, 0.95f * h + 0.82f, 0}, {0.28f, 0.3f, 0.28f}, kSkin);
  std::array<GameObject*, 4> limbs = {
      Limb("LegL", body, {-0.12f, 0.95f * h, 0}, {0.17f, 0.95f * h, 0.2f}, kTrousers),
      Limb("LegR", body, {0.12f, 0.95f * h, 0}, {0.17f, 0.95f * h, 0.2f}, kTrousers),
      Limb("ArmL", body, {-0.31f, 0.95f * h + 0.58f, 0}, {0.12f, 0.6f, 0.14f}, shirt),
      Limb("ArmR", body, {0.31f, 0.95f * h + 0.58f, 0}, {0.12f, 0.6f, 0.14f}, shirt)};

  AddContactShadow(*p, {0, 0.05f, 0}, {0.8f, 0.8f});
  auto& capsule = p->AddComponent<bl::CapsuleCollider>();
  capsule.setRadius(levelfile::kPassengerRadius);
  capsule.setHeight(levelfile::kPassengerHeight);
  capsule.setCenter({0, levelfile::kPassengerHeight * 0.5f, 0});
  // Held by its path, not by physics; still it sets the counting volumes off.
  auto& rb = p->AddComponent<bl::Rigidbody>();
  rb.setIsKinematic(true);
  rb.setUseGravity(false);
  auto& mover = p->AddComponent<bl::PathMover>();
  mover.speed = levelfile::kWalkSpeed;
  // The first point is left out because the passenger already stands there.
  mover.SetPath(std::vector<glm::vec3>(path.begin() + 1, path.end()));
  // Stands still until the mover is enabled from elsewhere.
  mover.setEnabled(false);
  AddWalk(p->AddComponent<bl::Animator>(), limbs);
  p->AddComponent<CharcatersHandlerScript>().businessmancharacter = body;
  // Face the way the walk starts.
  if (path.size() > 1) {
    const glm::vec3 d = path[1] - path[0];
    // The height difference is dropped so that the figure turns about the vertical and stays
    // upright.
    p->transform().setRotation(bl::LookRotation({d.x, 0.0f, d.z}));
  }
  return p;
}

// Puts the whole path at pavement height, including the points at the bus door.
std::vector<glm::vec3> ToWorld(const levelfile::Stop& stop, const std::vector<glm::vec2>& local) {
  std::vector<glm::vec3> out;
  for (glm::vec2 p : local) out.push_back(World(stop, p));
  return out;
}

GameObject* CountingVolume(const std::string& name, GameObject* bay, const levelfile::Stop& stop,
                           const levelfile::WalkBox& box) {
  // The box is given as half extents, hence the doubling. It is made at the bay's origin to take
  // on the bay's yaw, then moved by world position, as World doesn't return bay-local coordinates.
  GameObject* v = world_build::TriggerBox(name, bay, glm::vec3(0.0f),
                                          {box.half.x * 2.0f, box.height, box.half.y * 2.0f});
  v->transform().setPosition(World(stop, box.centre, 0.0f));
  return v;
}

// A fixed camera on the pavement ahead of the bus, looking back along its door side, so the
// passengers are seen walking to and from the door.
GameObject* ParkingCamera(GameObject* bay, const levelfile::Stop& stop) {
  const glm::vec3 eye = World(stop, {9.0f, 17.0f}, 4.2f);
  const glm::vec3 look = World(stop, {0.5f, 1.0f}, 1.3f);
  GameObject* cam = GameObject::Create("ParkingCamera", bay);
  cam->transform().setPosition(eye);
  cam->transform().setRotation(bl::LookRotation(look - eye));
  auto& c = cam->AddComponent<bl::Camera>();
  c.fieldOfView = 50.0f;
  c.farClipPlane = 800.0f;
  c.depth = 1.0f;
  // Stays off so that it doesn't take over from the main camera; the bay's script gets it through
  // WireBay.
  cam->SetActive(false);
  return cam;
}

// The bay's first child: a glowing patch where the bus should stand, and a chevron over it.
void Marker(GameObject* bay, const levelfile::Stop& stop) {
  GameObject* m = GameObject::Create("Marker", bay);
  Shape("Patch", m, BuiltinMesh::Box, {0, 0.05f, 0}, {stop.width - 0.6f, 0.04f, stop.length - 4.0f},
        kMarker);
  // Two bars tilted opposite ways that meet in the middle: a bar's half length of 0.6 spans about
  // 0.46 across at 40 degrees, which just covers its 0.45 offset.
  for (float side : {-1.0f, 1.0f})
    Shape("Chevron", m, BuiltinMesh::Box, {side * 0.45f, 5.2f, 0}, {1.2f, 0.3f, 0.3f},
          glm::vec4(1.0f, 0.80f, 0.10f, 0.85f), {0, 0, side * 40.0f});
}

GameObject* Bay(const std::string& name, GameObject* parent, const levelfile::Stop& stop) {
  // The trigger is just 1 by 1 on the ground, far smaller than the bay, so a bus sets it off near
  // the middle and not on first touching the bay's edge.
  GameObject* bay =
      world_build::TriggerBox(name, parent, stop.spot.position, {1.0f, 3.0f, 1.0f}, stop.spot.yaw);
  // Must run before anything else is parented to the bay, or the marker is no longer its first
  // child.
  Marker(bay, stop);
  return bay;
}

// What both kinds of bay take from the level alike; the bay's own parking camera is made here.
template <class BayScript>
void WireBay(BayScript& s, GameObject* bay, GameObject* passengers, const levelfile::Stop& stop,
             const LevelBuilderSceneRefs& refs) {
  // Fields are matched by name, so any script passed in must declare all of these. The gate button
  // is left to the callers whose passengers board.
  s.parkingImage = refs.parkingImage;
  s.MainCamera = refs.mainCamera;
  s.ParkingCamera = ParkingCamera(bay, stop);
  s.Buses = refs.buses;
  s.Characters = passengers;
  s.busanim = refs.busanim;
}

// The props hang under the common parent and not the bay, so they stay visible while the bay is
// switched off.
void Decor(const levelfile::Stop& stop, GameObject* parent) {
  levelfile::Prop shelter{levelfile::PropKind::Shelter, {}};
  shelter.spot.position = World(stop, {5.7f, -4.5f}, kPavementY);
  shelter.spot.yaw = stop.spot.yaw - 90.0f;
  BuildProp(shelter, parent);
  levelfile::Prop sign{levelfile::PropKind::Sign, {}};
  // At the back of the bay, out of the parking camera's view of the door.
  sign.spot.position = World(stop, {3.0f, -stop.length * 0.5f + 1.0f}, kPavementY);
  sign.spot.yaw = stop.spot.yaw - 90.0f;
  BuildProp(sign, parent);
}

// `finals` holds what this stop leads to, one entry per bus model: the five final bays for the
// last stop, or the same next bay five times for an earlier one. The entries are null for the last
// stop of a level with no final stop.
GameObject* BuildIntermediate(const levelfile::Stop& stop, const LevelBuilderSceneRefs& refs,
                              GameObject* parent,
                              const std::array<GameObject*, kFinalStops>& finals) {
  GameObject* bay = Bay("ParkingPosition", parent, stop);
  GameObject* group = GameObject::Create("Characters", bay);
  // The passengers walk to the door of the bus the player drives.
  const bus::BusModelData& bus = bus::BusModel(refs.selectedBus);
  for (int i = 0; i < 3; ++i)
    Passenger("Passenger:" + std::to_string(i), group, i,
              ToWorld(stop, levelfile::BoardingPath(stop, i, bus)));
  GameObject* door = CountingVolume("PassengerEndPosition", bay, stop, levelfile::DoorBox(bus));
  door->AddComponent<PassengerEndPosition>().cha = refs.cha;

  auto& s = bay->AddComponent<ParkingPositionScript>();
  WireBay(s, bay, group, stop, refs);
  s.OpenGateButton = refs.openGateButton;
  s.bus1FinalPosition = finals[0];
  s.bus2FinalPosition = finals[1];
  s.bus3FinalPosition = finals[2];
  s.bus4FinalPosition = finals[3];
  s.bus5FinalPosition = finals[4];
  return bay;
}

// Lays out the final stop for bus model `number`, counted from 1. All five bays share one place
// and differ in the alighting paths, which start from that model's door; the bay starts inactive
// so that they don't all act at once.
GameObject* BuildFinal(int number, const levelfile::Stop& stop, const LevelBuilderSceneRefs& refs,
                       GameObject* parent) {
  GameObject* bay = Bay("bus" + std::to_string(number) + "FinalPosition", parent, stop);
  GameObject* group = GameObject::Create("Characters", bay);
  const bus::BusModelData& bus = bus::BusModel(number);
  // Looks 3 to 5 give these passengers other shirts than the 0 to 2 used for those waiting at
  // stops.
  for (int i = 0; i < 3; ++i)
    Passenger("Passenger:" + std::to_string(i), group, i + 3,
              ToWorld(stop, levelfile::AlightingPath(stop, i, bus)));
  group->SetActive(false);
  CountingVolume("PassengerEndPositionFinalPosition", bay, stop, levelfile::EndBox(stop))
      ->AddComponent<PassengerEndPositionFinalPosition>();

  WireBay(bay->AddComponent<FinalPositionScript>(), bay, group, stop, refs);
  bay->SetActive(false);
  return bay;
}

// A free map's stop: riders hidden in the bus step out first, then those waiting get on.
void BuildRouteStop(const levelfile::Stop& stop, const LevelBuilderSceneRefs& refs,
                    GameObject* parent) {
  GameObject* bay = Bay("RouteStop", parent, stop);
  GameObject* group = GameObject::Create("Characters", bay);
  const bus::BusModelData& bus = bus::BusModel(refs.selectedBus);
  for (int i = 0; i < 3; ++i)
    Passenger("Passenger:" + std::to_string(i), group, i,
              ToWorld(stop, levelfile::BoardingPath(stop, i, bus)));
  GameObject* door = CountingVolume("PassengerEndPosition", bay, stop, levelfile::DoorBox(bus));
  door->AddComponent<PassengerEndPosition>().cha = refs.cha;
  // Off until the riders are out: they walk through the door too.
  door->SetActive(false);

  auto& s = bay->AddComponent<RouteStopScript>();
  WireBay(s, bay, group, stop, refs);
  s.OpenGateButton = refs.openGateButton;
  s.Boarding = door;
  // Created even when nobody gets off, so the script has an object here, if an empty one.
  s.Riders = GameObject::Create("Riders", bay);
  if (!stop.alighting.empty()) {
    // The paths and the end volume must both come from this drop-off stop, or the riders would
    // walk to a place where they aren't counted.
    const levelfile::Stop off = levelfile::DropOff(stop);
    for (int i = 0; i < 3; ++i)
      Passenger("Rider:" + std::to_string(i), s.Riders, i + 3,
                ToWorld(off, levelfile::AlightingPath(off, i, bus)));
    CountingVolume("PassengerEndPositionFinalPosition", bay, off, levelfile::EndBox(off))
        ->AddComponent<PassengerEndPositionFinalPosition>();
  }
  s.Riders->SetActive(false);
}

}  // namespace

void BuildStops(const levelfile::LevelData& data, const LevelBuilderSceneRefs& refs,
                GameObject* parent) {
  GameObject* stops = GameObject::Create("BusStops", parent);
  const std::vector<const levelfile::Stop*> route = data.IntermediateStops();
  // The total covers the stops on the way plus the final one, so three and a final stop make 4.
  // Free-map stops are not included.
  RouteProgress::Begin(static_cast<int>(route.size()) + (data.finalStop ? 1 : 0));
  std::array<GameObject*, kFinalStops> finals{};
  if (data.finalStop) {
    Decor(*data.finalStop, stops);
    for (int n = 1; n <= kFinalStops; ++n)
      finals[n - 1] = BuildFinal(n, *data.finalStop, refs, stops);
  }
  // Each intermediate stop, once served, switches on the next (for every bus model alike);
  // the last switches on the final stop laid out for the bus. Only the first waits switched on.
  std::array<GameObject*, kFinalStops> next = finals;
  // Counts down without the unsigned index wrapping, and does nothing for an empty route. With
  // three stops, bay 2 is built first and gets the finals, bay 1 gets bay 2, and bay 0 gets bay 1
  // and stays active.
  for (size_t i = route.size(); i-- > 0;) {
    Decor(*route[i], stops);
    GameObject* bay = BuildIntermediate(*route[i], refs, stops, next);
    if (i > 0) bay->SetActive(false);
    // Has to follow the build above: filled earlier, the stop would be given itself as its
    // successor.
    next.fill(bay);
  }
  // A free map's stops let riders off and passengers on, and switch on no final stop.
  for (const levelfile::Stop& stop : data.routeStops) {
    // These bays are left active from the start and aren't chained, so they can be served in any
    // order.
    Decor(stop, stops);
    BuildRouteStop(stop, refs, stops);
  }
}

}  // namespace world_build
