/*
 * Builds the trigger volumes a bus meets on its way, together with the shapes that mark them. Each
 * builder places a trigger box at a spot from the level data, adds the gameplay component that
 * reacts to it, and hangs the visible parts below it in local coordinates, so they turn with the
 * volume. Finish and fail volumes choose their component by name through the Behaviours table,
 * while crash volumes choose between two scripts and need a scene of sound, debris and camera
 * wired in. Those crash parts are built first and left inactive, and the script receives pointers
 * to them.
 */
#include "content/world/LevelVolumeBuilder.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "content/art/ClipNames.h"
#include "content/bus/BusModelCatalog.h"
#include "content/levelfile/LevelFile.h"
#include "content/world/LevelBuilderSceneRefs.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/LevelPropBuilder.h"
#include "gameplay/ColliderForGameOver.h"
#include "gameplay/ColliderHandler.h"
#include "gameplay/GameFailedScript2.h"
#include "gameplay/complete1.h"
#include "gameplay/complete10.h"
#include "gameplay/complete2.h"
#include "gameplay/complete3.h"
#include "gameplay/complete4.h"
#include "gameplay/complete5.h"
#include "gameplay/complete6.h"
#include "gameplay/complete7.h"
#include "gameplay/complete8.h"
#include "gameplay/complete9.h"
#include "gameplay/scriptcrash.h"
#include "gameplay/scriptcrash1.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "world/ChkPointScript.h"
#include "world/ChkpointScriptPointer.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Point;
using world_build::Shape;
using world_build::TriggerBox;
using world_build::Yaw;

namespace world_build {

namespace {

const glm::vec4 kGate{0.10f, 0.80f, 0.95f, 1.0f};
const glm::vec4 kGateGlow{0.25f, 0.90f, 1.0f, 0.22f};
const glm::vec4 kFlag{0.20f, 0.85f, 0.35f, 1.0f};
const glm::vec4 kFlagGlow{0.20f, 0.85f, 0.35f, 0.25f};
const glm::vec4 kPole{0.85f, 0.85f, 0.85f, 1.0f};
const glm::vec4 kBlack{0.08f, 0.08f, 0.09f, 1.0f};
const glm::vec4 kWhite{0.96f, 0.96f, 0.96f, 1.0f};
const glm::vec4 kWater{0.18f, 0.42f, 0.70f, 0.85f};
const glm::vec4 kReed{0.35f, 0.55f, 0.25f, 1.0f};
const glm::vec4 kDirt{0.45f, 0.36f, 0.25f, 1.0f};
const glm::vec4 kSmoke{0.45f, 0.45f, 0.45f, 0.55f};
const glm::vec4 kDebris{0.85f, 0.20f, 0.12f, 1.0f};

// Half the road's width out to the kerb, or the caller's fallback when the spot names no known
// street.
float RoadHalf(const levelfile::LevelData& data, const levelfile::Spot& spot, float fallback) {
  const levelfile::Street* s = data.FindStreet(spot.street);
  return s ? s->KerbOffset() : fallback;
}

// Only the yaw of the spot is applied; a caller that needs its pitch sets the rotation again, as
// Respawn does.
GameObject* Placed(const std::string& name, GameObject* parent, const levelfile::Spot& spot,
                   float height = 0.0f) {
  return Point(name, parent, spot.position + glm::vec3(0, height, 0), Yaw(spot.yaw));
}

// A box is placed by its centre, so half the height puts its foot at the parent's origin: a post
// 5.6 high is centred at 2.8.
void Posts(GameObject* o, float half, float height, glm::vec4 colour) {
  for (float x : {-half, half})
    world_build::SolidBox("Post", o, {x, height * 0.5f, 0}, {0.35f, height, 0.35f}, colour);
}

void Counted(const levelfile::LevelData& data, const levelfile::Spot& spot, GameObject* parent,
             GameObject* blackImage) {
  const float half = RoadHalf(data, spot, 5.0f);
  GameObject* gate =
      TriggerBox("chkPoint", parent, spot.position, {2.0f * half, 5.0f, 2.0f}, spot.yaw);
  auto& c = gate->AddComponent<ChkpointScriptPointer>();
  // Hiding its own object makes the gate count once.
  c.chkPoint = gate;
  c.BlackImage = blackImage;
  // Posts stand outside the trigger so that its full width stays open. With half at 5 the trigger
  // is 10 wide, the posts are at 5.6 either side, and the banner is 11.2 wide to reach both.
  const float post = half + 0.6f;
  Posts(gate, post, 5.6f, kGate);
  Shape("Banner", gate, BuiltinMesh::Box, {0, 5.4f, 0}, {2.0f * post, 0.7f, 0.3f}, kGate);
  Shape("Glow", gate, BuiltinMesh::Box, {0, 2.6f, 0}, {2.0f * half, 5.0f, 0.08f}, kGateGlow);
}

void Respawn(const levelfile::LevelData& data, const levelfile::Spot& spot, GameObject* parent) {
  // The bus is put back here: at its standing height, facing along the road, pitched to it.
  GameObject* point = Placed("RespawnCheckpoint", parent, spot, bus::BusModelData::kRestHeight);
  // These angles replace the rotation set by Placed, so the yaw has to be given again along with
  // the pitch.
  point->transform().setLocalEulerAngles({-spot.pitch, spot.yaw, 0.0f});
  const float half = RoadHalf(data, spot, 4.0f);
  const levelfile::Street* street = data.FindStreet(spot.street);
  // The volume spans the road, wherever in it the respawn point stands.
  const float centreX = street ? -spot.offset : 0.0f;
  auto& box = point->AddComponent<bl::BoxCollider>();
  box.setSize({2.0f * half, 4.0f, 2.0f});
  // The point floats at the bus's rest height, so that height is taken off again to make the box
  // reach from the road to 4 above it.
  box.setCenter({centreX, 2.0f - bus::BusModelData::kRestHeight, 0});
  box.setIsTrigger(true);
  // Lowered to the road, so the heights of poles, flags and stripe are measured from the surface.
  // Keeping them under one object lets the script get the whole marker as a single pointer.
  GameObject* marker = Point("chkp", point, {0, -bus::BusModelData::kRestHeight, 0});
  for (float x : {centreX - half - 0.6f, centreX + half + 0.6f}) {
    Shape("Pole", marker, BuiltinMesh::Cylinder, {x, 1.6f, 0}, {0.12f, 3.2f, 0.12f}, kPole);
    // Each flag is shifted half its own width toward the road, so one edge meets its pole and the
    // cloth hangs inward on both sides.
    Shape("Flag", marker, BuiltinMesh::Box, {x + (x < centreX ? 0.5f : -0.5f), 2.8f, 0},
          {1.0f, 0.6f, 0.04f}, kFlag);
  }
  Shape("Stripe", marker, BuiltinMesh::Box, {centreX, 0.05f, 0}, {2.0f * half, 0.03f, 1.2f},
        kFlagGlow);
  point->AddComponent<ChkPointScript>().chkp = marker;
}

using AddFn = std::function<void(GameObject&)>;

// Wraps the adding of one component type in a common signature, so that different types can sit in
// one table. The component keeps its default values; a caller that wants others fetches it
// afterwards.
template <class T>
AddFn Add() {
  return [](GameObject& o) { o.AddComponent<T>(); };
}

// Maps the behaviour names in level data to components. It is built on the first call and then
// shared. Callers look names up with at(), which throws std::out_of_range for a name not listed,
// so a new behaviour has to be entered here before a level can use it. The crash scripts are
// absent because BuildCrashVolume adds them itself.
const std::map<std::string, AddFn>& Behaviours() {
  static const std::map<std::string, AddFn> m = {
      {"complete1", Add<complete1>()},
      {"complete2", Add<complete2>()},
      {"complete3", Add<complete3>()},
      {"complete4", Add<complete4>()},
      {"complete5", Add<complete5>()},
      {"complete6", Add<complete6>()},
      {"complete7", Add<complete7>()},
      {"complete8", Add<complete8>()},
      {"complete9", Add<complete9>()},
      {"complete10", Add<complete10>()},
      {"ColliderHandler", Add<ColliderHandler>()},
      {"ColliderForGameOver", Add<ColliderForGameOver>()},
      {"GameFailedScript2", Add<GameFailedScript2>()}};
  return m;
}

// The water covers exactly the trigger's footprint, and the bank reaches 1 further on each side,
// outside the trigger. The bank's top is at 0.02 and the water's at 0.05, so the two faces do not
// flicker against each other.
void Water(GameObject* v, glm::vec3 size) {
  Shape("Water", v, BuiltinMesh::Box, {0, 0.03f, 0}, {size.x, 0.04f, size.z}, kWater);
  Shape("Bank", v, BuiltinMesh::Box, {0, 0.01f, 0}, {size.x + 2.0f, 0.02f, size.z + 2.0f}, kDirt);
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 0.628 radians make one full turn, spacing the reeds round an ellipse that
    // touches the middle of each edge: a pond of 20 by 10 gets radii 10 and 5.
    const float a = static_cast<float>(i) * 0.628f;
    const glm::vec3 at{std::sin(a) * size.x * 0.5f, 0.6f, std::cos(a) * size.z * 0.5f};
    Shape("Reeds", v, BuiltinMesh::Cylinder, at, {0.5f, 1.2f, 0.5f}, kReed);
  }
}

// Barriers across the road with cones ahead of them; the two boards the crash knocks away are
// returned.
std::pair<GameObject*, GameObject*> RoadWorks(GameObject* v, float half) {
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  for (float side : {-1.0f, 1.0f}) {
    levelfile::Prop barrier{levelfile::PropKind::Barrier, {}};
    barrier.spot.position = {side * half * 0.5f, 0, 3.0f};
    GameObject* b = BuildProp(barrier, v);
    // The local position is set after BuildProp, so the barrier ends up measured from the volume
    // whatever placement it was built with. The cones and the sign below follow the same order.
    b->transform().setLocalPosition(barrier.spot.position);
    (side < 0 ? left : right) = b;
  }
  for (int i = 0; i < 5; ++i) {
    levelfile::Prop cone{levelfile::PropKind::Cone, {}};
    GameObject* c = BuildProp(cone, v);
    // With half at 5 the cones stand at -4.2, -1.95, 0.3, 2.55 and 4.8, a row across the road on
    // the near side of the barriers.
    c->transform().setLocalPosition(
        {-half + 0.8f + static_cast<float>(i) * (half * 0.45f), 0, -1.5f});
  }
  // The dirt runs from 4 to 14 along the volume, starting just past the barriers at 3.
  Shape("Dirt", v, BuiltinMesh::Box, {0, 0.04f, 9.0f}, {2.0f * half, 0.3f, 10.0f}, kDirt);
  levelfile::Prop sign{levelfile::PropKind::Sign, {}};
  BuildProp(sign, v)->transform().setLocalPosition({half + 0.8f, 0, -3.0f});
  return {left, right};
}

// Pieces flung about and a cloud of dust: shown when the crash happens.
GameObject* Debris(const std::string& name, GameObject* v, float spread, glm::vec4 colour) {
  // Centred on the same line as the road works' barriers, so the pieces appear where the bus hits
  // them.
  GameObject* d = Point(name, v, {0, 0, 3.0f});
  for (int i = 0; i < 8; ++i) {
    // Eight steps of 0.785 radians close the circle, while the heights cycle through 0.3, 0.55 and
    // 0.8 so the ring does not look flat.
    const float a = static_cast<float>(i) * 0.785f;
    Shape("Piece", d, BuiltinMesh::Box,
          {std::sin(a) * spread, 0.3f + 0.25f * static_cast<float>(i % 3), std::cos(a) * spread},
          {0.5f, 0.12f, 0.3f}, colour, {20.0f * i, 45.0f * i, 10.0f * i});
  }
  d->SetActive(false);
  return d;
}

}  // namespace

GameObject* BuildCrashVolume(const levelfile::LevelData& data, const levelfile::Volume& vol,
                             const LevelBuilderSceneRefs& refs, GameObject* parent,
                             std::pair<GameObject*, GameObject*> boards) {
  GameObject* v = TriggerBox("CrashVolume", parent, vol.spot.position, vol.size, vol.spot.yaw);
  const float half = RoadHalf(data, vol.spot, vol.size.x * 0.5f);
  // Road works replace any boards the caller passed in. Without them the caller's pair is used,
  // and by default that is two null pointers.
  if (vol.dressing == "roadworks") boards = RoadWorks(v, half);
  GameObject* sound = Point("soundcrash", v, glm::vec3(0.0f));
  sound->AddComponent<bl::AudioSource>(art::clips::kCrash, false, true);
  sound->SetActive(false);
  GameObject* p0 = Debris("particles", v, 2.0f, kDebris);
  GameObject* p1 = Debris("particles1", v, 3.5f, kSmoke);
  GameObject* cam = GameObject::Create("PCamera", v);
  // Over the road behind the works, where the houses of the street do not stand in the way:
  // the bus is seen running into the barriers.
  const glm::vec3 at = v->transform().TransformPoint({0, 1.0f, 1.0f});
  // Set to the right of the middle but inside the kerb: a half width of 5 gives 4, and a road
  // narrower than 1 either side keeps the camera on the centre line. Both points are turned into
  // world space because the position and rotation below are set in world terms.
  const glm::vec3 eye = v->transform().TransformPoint({std::max(half - 1.0f, 0.0f), 6.5f, -17.0f});
  cam->transform().setPosition(eye);
  cam->transform().setRotation(bl::LookRotation(at - eye));
  cam->AddComponent<bl::Camera>().depth = 1.0f;
  cam->SetActive(false);
  // Both kinds of crash volume take the same crash scene; only their blockers are named apart,
  // and each blocker carries the name of the field that knocks it away.
  auto blocker = [](GameObject* o, const char* name) {
    if (o) o->setName(name);
    return o;
  };
  // Generic because the two scripts are separate types that share these field names. A field added
  // here must exist in both.
  auto crashScene = [&](auto& c) {
    c.soundMain = refs.engineSound;
    c.soundcrash = sound;
    c.particles = p0;
    c.particles1 = p1;
    c.PCamera = cam;
    c.MCamera = refs.mainCamera;
  };
  if (vol.behaviour == "scriptcrash") {
    auto& c = v->AddComponent<scriptcrash>();
    crashScene(c);
    c.collidr = blocker(boards.first, "collidr");
    c.collid1 = blocker(boards.second, "collid1");
  } else {
    // Any behaviour name other than "scriptcrash" ends up here, with no error for an unknown one.
    auto& c = v->AddComponent<scriptcrash1>();
    crashScene(c);
    c.cube = blocker(boards.first, "cube");
    c.cube1 = blocker(boards.second, "cube1");
  }
  return v;
}

void BuildCheckpoints(const levelfile::LevelData& data, GameObject* parent) {
  GameObject* group = GameObject::Create("Checkpoints", parent);
  // Looked up once and handed to each counted gate, so it has to be in the scene before the
  // checkpoints are built.
  GameObject* blackImage = GameObject::FindPath("blackImage");
  for (const levelfile::Checkpoint& c : data.checkpoints) {
    if (c.kind == levelfile::CheckpointKind::Counted)
      Counted(data, c.spot, group, blackImage);
    else
      Respawn(data, c.spot, group);
  }
  GameObject* sound = GameObject::Create("CollectionSound", parent);
  sound->AddComponent<bl::AudioSource>(art::clips::kChime, false, false);
}

void BuildFinish(const levelfile::LevelData& data, GameObject* parent) {
  const levelfile::Volume& f = data.finish;
  GameObject* finish = TriggerBox("Finish", parent, f.spot.position, f.size, f.spot.yaw);
  finish->setTag("Finish");
  // The behaviour name is required: an empty or unlisted one throws here.
  Behaviours().at(f.behaviour)(*finish);
  const float half = f.size.x * 0.5f + 0.6f;
  Posts(finish, half, 6.0f, kWhite);
  // A chequered banner.
  const int squares = 12;
  // The squares fill the span between the posts exactly. A finish 10.8 wide gives half 6 and
  // squares 1 wide, centred from -5.5 to 5.5. Adding the row to the parity shifts the second row
  // by one square, which makes the chequer.
  const float w = 2.0f * half / squares;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < squares; ++i)
      Shape("Check", finish, BuiltinMesh::Box,
            {-half + w * (static_cast<float>(i) + 0.5f), 5.5f + 0.45f * row, 0}, {w, 0.45f, 0.25f},
            (i + row) % 2 ? kBlack : kWhite);
}

void BuildHazards(const levelfile::LevelData& data, const LevelBuilderSceneRefs& refs,
                  GameObject* parent) {
  GameObject* group = GameObject::Create("Hazards", parent);
  for (const levelfile::Volume& v : data.failVolumes) {
    GameObject* o = TriggerBox("FailVolume", group, v.spot.position, v.size, v.spot.yaw);
    // The component has to be added before the reason is set below, since GetComponent looks for
    // it on this object.
    Behaviours().at(v.behaviour)(*o);
    if (v.dressing == "water") {
      Water(o, v.size);
      const std::string why = "The bus drove into the water.";
      // Only the component the table added is found, and the other lookups give null and are
      // skipped. Volumes without water keep the reason their component starts with.
      if (auto* h = o->GetComponent<ColliderHandler>()) h->reason = why;
      if (auto* h = o->GetComponent<ColliderForGameOver>()) h->reason = why;
      if (auto* h = o->GetComponent<GameFailedScript2>()) h->reason = why;
    }
  }
  // No boards are passed, so only volumes dressed as road works get blockers.
  for (const levelfile::Volume& v : data.crashVolumes) BuildCrashVolume(data, v, refs, group);
}

}  // namespace world_build
