#include "content/world/LevelScriptedBuilder.h"

#include <string>
#include <utility>

#include "content/art/ClipNames.h"
#include "content/levelfile/LevelFile.h"
#include "content/world/LevelBuilderSceneRefs.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/LevelHitchBuilder.h"
#include "content/world/LevelVolumeBuilder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "world/LevelCrossing.h"
#include "world/LightsHandler.h"
#include "world/MoveTrain.h"
#include "world/OpenBarrier.h"
#include "world/SoundScript.h"
#include "world/light12.h"
#include "world/testanimator.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;

namespace world_build {
namespace {

const glm::vec4 kRail{0.45f, 0.45f, 0.48f, 1.0f};
const glm::vec4 kBallast{0.42f, 0.38f, 0.34f, 1.0f};
const glm::vec4 kSleeper{0.35f, 0.25f, 0.17f, 1.0f};
const glm::vec4 kPost{0.25f, 0.25f, 0.27f, 1.0f};
const glm::vec4 kWhite{0.95f, 0.95f, 0.93f, 1.0f};
const glm::vec4 kRed{0.90f, 0.10f, 0.08f, 1.0f};
const glm::vec4 kAmber{1.0f, 0.62f, 0.05f, 1.0f};
const glm::vec4 kTrainBody{0.15f, 0.35f, 0.60f, 1.0f};
const glm::vec4 kTrainStripe{0.95f, 0.80f, 0.15f, 1.0f};
const glm::vec4 kMillWall{0.90f, 0.86f, 0.78f, 1.0f};
const glm::vec4 kSail{0.85f, 0.82f, 0.75f, 1.0f};

// The rails run this far each way from the road; the train waits at one end and runs to
// the other in kTrainRun seconds.
constexpr float kRailsReach = 160.0f;
constexpr float kTrainRun = 9.0f;
constexpr float kTrainLength = 36.0f;
constexpr float kGateRaise = 2.0f;
// The sails turn once in this time at full speed: slowed to 0.15, once in about 13 s.
constexpr float kSailTurn = 2.0f;

bl::Animator& OneState(GameObject* o, const char* name, float duration, bool loop,
                       std::vector<bl::Pose> keys, bool position, bool rotation) {
  auto& anim = o->AddComponent<bl::Animator>();
  bl::Animator::State s;
  s.name = name;
  s.duration = duration;
  s.loop = loop;
  s.tracks.push_back({nullptr, std::move(keys), position, rotation, false});
  anim.states.push_back(s);
  return anim;
}

// A pair of lamps on a post, on the side of its board facing -z: the first left, the second right.
std::pair<GameObject*, GameObject*> LampPair(GameObject* post, float height, glm::vec4 colour,
                                             const char* first = "Lamp1",
                                             const char* second = "Lamp2") {
  Shape("Post", post, BuiltinMesh::Cylinder, {0, height * 0.5f, 0}, {0.15f, height, 0.15f}, kPost);
  Shape("Board", post, BuiltinMesh::Box, {0, height, 0}, {1.1f, 0.45f, 0.1f}, kPost);
  GameObject* l1 =
      Shape(first, post, BuiltinMesh::Sphere, {-0.32f, height, -0.1f}, glm::vec3(0.3f), colour);
  GameObject* l2 =
      Shape(second, post, BuiltinMesh::Sphere, {0.32f, height, -0.1f}, glm::vec3(0.3f), colour);
  return {l1, l2};
}

// A level crossing: in its own frame x is across the road, z along it (the bus comes from -z).
void Crossing(const levelfile::LevelData& data, const levelfile::Scripted& sp,
              const LevelBuilderSceneRefs& refs, GameObject* parent, GameObject* trainSoundHolder) {
  const levelfile::Street* street = data.FindStreet(sp.spot.street);
  const float kerb = street ? street->KerbOffset() : 4.0f;
  const float outer = street ? street->OuterOffset() : 8.0f;
  GameObject* c = Point("Crossing", parent, sp.spot.position, Yaw(sp.spot.yaw));
  Shape("Ballast", c, BuiltinMesh::Box, {0, 0.03f, 0}, {2 * kRailsReach, 0.06f, 3.2f}, kBallast);
  for (float z : {-0.75f, 0.75f})
    Shape("Rail", c, BuiltinMesh::Box, {0, 0.1f, z}, {2 * kRailsReach, 0.1f, 0.1f}, kRail);
  for (float x = -kRailsReach + 1.0f; x < kRailsReach; x += 4.0f)
    if (x < -outer || x > outer)
      Shape("Sleeper", c, BuiltinMesh::Box, {x, 0.07f, 0}, {0.3f, 0.06f, 2.4f}, kSleeper);

  // The gates: an arm over the right-hand lanes on the near side, over the left-hand ones on
  // the far side, pivoting at a post on the pavement.
  GameObject* arms[2] = {nullptr, nullptr};
  bl::Animator* gates[2] = {nullptr, nullptr};
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? 1.0f : -1.0f;  // near gate at the right kerb
    const glm::vec3 pivotAt{sign * (kerb + 0.6f), 1.1f, -sign * 3.2f};
    Shape("GatePost", c, BuiltinMesh::Box, {pivotAt.x, 0.6f, pivotAt.z}, {0.4f, 1.2f, 0.4f}, kPost);
    GameObject* pivot = Point(side == 0 ? "phatak1" : "phatak2", c, pivotAt);
    GameObject* arm = GameObject::Create("Arm", pivot);
    for (int k = 0; k < 6; ++k) {
      const float len = kerb / 6.0f;
      Shape("Stripe", arm, BuiltinMesh::Box, {-sign * (len * (k + 0.5f) + 0.2f), 0, 0},
            {len, 0.22f, 0.12f}, k % 2 ? kWhite : kRed);
    }
    arms[side] = arm;
    gates[side] = &OneState(pivot, "open", kGateRaise, false,
                            {bl::Pose{pivotAt, {0, 0, sign * 80.0f}, glm::vec3(1)}}, false, true);
    gates[side]->setEnabled(false);
  }

  // Warning lamps each side, lit from when the train is called until the gates open.
  GameObject* lampsRoot = GameObject::Create("lamps", c);
  auto& lamps = lampsRoot->AddComponent<LightsHandler>();
  GameObject* nearPost = Point("NearLamps", lampsRoot, {kerb + 1.4f, 0, -4.4f});
  GameObject* farPost = Point("FarLamps", lampsRoot, {-(kerb + 1.4f), 0, 4.4f}, Yaw(180.0f));
  const auto nearPair = LampPair(nearPost, 2.8f, kRed);
  const auto farPair = LampPair(farPost, 2.8f, kRed);
  // Each side's lamps are one light of the pair: the handler shows and hides them together.
  GameObject* left = GameObject::Create("leftLight", lampsRoot);
  GameObject* right = GameObject::Create("rightLight", lampsRoot);
  nearPair.first->transform().SetParent(&left->transform(), true);
  farPair.second->transform().SetParent(&left->transform(), true);
  nearPair.second->transform().SetParent(&right->transform(), true);
  farPair.first->transform().SetParent(&right->transform(), true);
  lamps.leftLight = left;
  lamps.rightLight = right;
  left->SetActive(false);
  right->SetActive(false);

  // The train waits out of sight down the line on the left and runs across to the right.
  GameObject* train = Point("train", c, {-kRailsReach + kTrainLength * 0.5f, 0, 0});
  for (int car = 0; car < 3; ++car) {
    const float x = -kTrainLength * 0.5f + 6.0f + 12.0f * car;
    Shape("Car", train, BuiltinMesh::Box, {x, 2.1f, 0}, {11.4f, 3.2f, 2.9f}, kTrainBody);
    Shape("Stripe", train, BuiltinMesh::Box, {x, 1.6f, 0}, {11.5f, 0.3f, 3.0f}, kTrainStripe);
  }
  auto& run =
      OneState(train, "run", kTrainRun, false,
               {bl::Pose{{kRailsReach - kTrainLength * 0.5f, 0, 0}, glm::vec3(0), glm::vec3(1)}},
               true, false);
  run.setEnabled(false);
  auto& sound = trainSoundHolder->AddComponent<bl::AudioSource>(art::clips::kTrain, true, true);
  sound.setEnabled(false);
  trainSoundHolder->transform().SetParent(&train->transform(), false);

  // The bus calls the train `approach` metres before the rails.
  GameObject* call = TriggerBox("TrainTrigger", c, {0, 0, -sp.approach}, {2 * kerb, 4, 3});
  auto& move = call->AddComponent<MoveTrain>();
  move.train = &run;
  move.trainSound = &sound;

  GameObject* barrierRoot = GameObject::Create("barrier", c);
  auto& barrier = barrierRoot->AddComponent<OpenBarrier>();
  barrier.phatak1 = gates[0];
  barrier.phatak2 = gates[1];
  barrier.trainSound = &sound;

  // Between the gates the rails are a crash until they open; the crash knocks the arms away.
  levelfile::Volume guard;
  guard.behaviour = "scriptcrash";
  guard.spot = sp.spot;
  guard.size = {2 * kerb, 4.0f, 5.0f};
  // In the crossing's own frame: the volume is built under it.
  guard.spot.position = {0.0f, 0.0f, -0.5f};
  guard.spot.yaw = 0.0f;
  GameObject* guardVolume = BuildCrashVolume(data, guard, refs, c, {arms[0], arms[1]});
  guardVolume->setName("guard");

  auto& binding = c->AddComponent<LevelCrossing>();
  binding.train = &run;
  binding.barrier = &barrier;
  binding.lamps = &lamps;
  binding.guard = guardVolume;
  binding.street = sp.spot.street;
  binding.at = sp.spot.at;
}

void Blinkers(const levelfile::Scripted& sp, GameObject* parent) {
  // The lamps face the traffic coming along the street.
  GameObject* post = Point("Blinkers", parent, sp.spot.position, Yaw(sp.spot.yaw));
  const auto pair = LampPair(post, 1.6f, kAmber, "l1", "l2");
  auto& blink = post->AddComponent<light12>();
  blink.l1 = pair.first;
  blink.l2 = pair.second;
}

void Bell(const levelfile::Scripted& sp, GameObject* parent) {
  GameObject* v = TriggerBox("Bell", parent, sp.spot.position, sp.size, sp.spot.yaw);
  v->AddComponent<SoundScript>();
}

void Windmill(const levelfile::Scripted& sp, GameObject* parent) {
  GameObject* mill = Point("Windmill", parent, sp.spot.position, Yaw(sp.spot.yaw + 180.0f));
  SolidBox("Tower", mill, {0, 5.0f, 0}, {3.2f, 10.0f, 3.2f}, kMillWall);
  Shape("Cap", mill, BuiltinMesh::Box, {0, 10.6f, 0}, {3.6f, 1.2f, 3.8f}, kSleeper);
  const glm::vec3 hubAt{0, 10.2f, -2.2f};
  GameObject* hub = Point("Sails", mill, hubAt);
  Shape("Hub", hub, BuiltinMesh::Cylinder, glm::vec3(0), {0.6f, 0.6f, 0.6f}, kPost, {90.0f, 0, 0});
  for (int k = 0; k < 4; ++k) {
    GameObject* arm = Point("Arm", hub, glm::vec3(0), {0, 0, 90.0f * k});
    Shape("Sail", arm, BuiltinMesh::Box, {0, 4.2f, 0}, {1.4f, 7.0f, 0.1f}, kSail);
  }
  std::vector<bl::Pose> keys;
  for (int k = 1; k <= 4; ++k) keys.push_back(bl::Pose{hubAt, {0, 0, 90.0f * k}, glm::vec3(1)});
  OneState(hub, "turn", kSailTurn, true, keys, false, true);
  hub->AddComponent<testanimator>();
}

}  // namespace

void BuildScripted(const levelfile::LevelData& data, const LevelBuilderSceneRefs& refs,
                   GameObject* parent) {
  if (data.scripted.empty()) return;
  GameObject* group = GameObject::Create("Scripted", parent);
  bool bells = false;
  for (const levelfile::Scripted& sp : data.scripted) {
    switch (sp.kind) {
      case levelfile::ScriptedKind::Crossing:
        Crossing(data, sp, refs, group, GameObject::Create("trainSound", group));
        break;
      case levelfile::ScriptedKind::Blinkers:
        Blinkers(sp, group);
        break;
      case levelfile::ScriptedKind::Bell:
        Bell(sp, group);
        bells = true;
        break;
      case levelfile::ScriptedKind::Windmill:
        Windmill(sp, group);
        break;
      case levelfile::ScriptedKind::Hitch:
        BuildHitch(sp, group);
        break;
    }
  }
  // What every bell plays: a stop announcement chime.
  if (bells)
    GameObject::Create("buttonclick1", group)
        ->AddComponent<bl::AudioSource>(art::clips::kChime, false, false);
}

}  // namespace world_build
