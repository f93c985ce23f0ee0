#include "content/balloon/BalloonPlayer.h"

#include "content/art/ClipNames.h"
#include "content/balloon/BalloonFigures.h"
#include "content/world/LevelBuilderShapes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/ui/Animator.h"
#include "world/Firescript.h"
#include "world/raycastFirring.h"

namespace balloon {

namespace {

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Shape;

constexpr glm::vec4 kGunBody{0.2f, 0.55f, 0.85f, 1.0f};
constexpr glm::vec4 kGunDark{0.12f, 0.13f, 0.16f, 1.0f};
constexpr glm::vec4 kGunTank{0.95f, 0.25f, 0.3f, 1.0f};
constexpr glm::vec4 kFlash{1.0f, 0.88f, 0.35f, 0.9f};

// Where the gun sits in view: low on the right, its barrel pointing a little inwards so that
// it seems to aim at the crosshair.
constexpr glm::vec3 kGunRest{0.2f, -0.19f, 0.72f};
constexpr glm::vec3 kGunTurn{0.0f, -4.0f, 0.0f};

// Idle and recoil poses of the gun ("Fire" true kicks it up and back) and of its flash
// (scaled up from nothing while firing).
void AddRecoil(GameObject& gun, GameObject& flash) {
  auto& a = gun.AddComponent<bl::Animator>();
  const bl::Pose rest{kGunRest, kGunTurn, glm::vec3(0.55f)};
  const bl::Pose kicked{kGunRest + glm::vec3(0.0f, 0.025f, -0.07f),
                        kGunTurn + glm::vec3(-14.0f, 0.0f, 0.0f), glm::vec3(0.55f)};
  const bl::Pose flashOff{flash.transform().localPosition(), glm::vec3(0.0f), glm::vec3(0.0f)};
  const bl::Pose flashOn{flash.transform().localPosition(), glm::vec3(0.0f, 0.0f, 45.0f),
                         glm::vec3(1.0f)};
  bl::Animator::State idle{"Idle", 0.12f, false, false, bl::Animator::Ease::Smooth, {}};
  idle.tracks = {{nullptr, {rest}, true, true, false}, {&flash.transform(), {flashOff}}};
  bl::Animator::State recoil{"Recoil", 0.04f, false, false, bl::Animator::Ease::Linear, {}};
  recoil.tracks = {{nullptr, {kicked}, true, true, false}, {&flash.transform(), {flashOn}}};
  a.states = {idle, recoil};
  a.transitions = {{"Fire", true, "Recoil", ""}, {"Fire", false, "Idle", ""}};
}

GameObject* BuildGunModel(GameObject* head) {
  GameObject* gun = GameObject::Create("fire", head);
  gun->transform().setLocalScale(glm::vec3(0.55f));
  gun->transform().setLocalPosition(kGunRest);
  gun->transform().setLocalEulerAngles(kGunTurn);
  Shape("Body", gun, BuiltinMesh::Box, {0.0f, 0.0f, 0.0f}, {0.11f, 0.12f, 0.34f}, kGunBody);
  Shape("Barrel", gun, BuiltinMesh::Cylinder, {0.0f, 0.02f, 0.27f}, {0.07f, 0.22f, 0.07f}, kGunDark,
        {90.0f, 0.0f, 0.0f});
  Shape("Nozzle", gun, BuiltinMesh::Cylinder, {0.0f, 0.02f, 0.39f}, {0.1f, 0.04f, 0.1f}, kGunTank,
        {90.0f, 0.0f, 0.0f});
  // The balloon tank on top.
  Shape("Tank", gun, BuiltinMesh::Sphere, {0.0f, 0.11f, -0.04f}, {0.13f, 0.13f, 0.16f}, kGunTank);
  Shape("Grip", gun, BuiltinMesh::Box, {0.0f, -0.11f, -0.08f}, {0.07f, 0.16f, 0.08f}, kGunDark,
        {-15.0f, 0.0f, 0.0f});
  // The flash: a glow and a flat star, scaled up from nothing while firing.
  GameObject* flash = world_build::Point("MuzzleFlash", gun, {0.0f, 0.02f, 0.45f});
  Shape("Glow", flash, BuiltinMesh::Sphere, {0.0f, 0.0f, 0.0f}, {0.14f, 0.14f, 0.06f}, kFlash);
  Shape("Ray", flash, BuiltinMesh::Box, {0.0f, 0.0f, 0.0f}, {0.24f, 0.035f, 0.02f}, kFlash);
  Shape("Ray", flash, BuiltinMesh::Box, {0.0f, 0.0f, 0.0f}, {0.035f, 0.24f, 0.02f}, kFlash);
  flash->transform().setLocalScale(glm::vec3(0.0f));
  AddRecoil(*gun, *flash);
  return gun;
}

GameObject* BuildLauncherModel(GameObject* head) {
  GameObject* l = GameObject::Create("Launcher", head);
  l->transform().setLocalPosition({0.2f, -0.2f, 0.72f});
  l->transform().setLocalScale(glm::vec3(0.55f));
  l->transform().setLocalEulerAngles(kGunTurn);
  Shape("Tube", l, BuiltinMesh::Cylinder, {0.0f, 0.0f, 0.1f}, {0.16f, 0.5f, 0.16f},
        {0.3f, 0.45f, 0.25f, 1.0f}, {90.0f, 0.0f, 0.0f});
  Shape("Mouth", l, BuiltinMesh::Cylinder, {0.0f, 0.0f, 0.36f}, {0.2f, 0.04f, 0.2f}, kGunDark,
        {90.0f, 0.0f, 0.0f});
  Shape("Grip", l, BuiltinMesh::Box, {0.0f, -0.12f, 0.0f}, {0.07f, 0.16f, 0.08f}, kGunDark);
  Shape("Sight", l, BuiltinMesh::Box, {0.0f, 0.1f, 0.05f}, {0.03f, 0.05f, 0.12f}, kGunTank);
  l->SetActive(false);
  return l;
}

}  // namespace

Player BuildPlayer() {
  Player p;
  p.root = GameObject::Create("Istpersonplayer");
  p.head = GameObject::Create("Main Camera", p.root);
  p.head->setTag("MainCamera");
  p.head->transform().setLocalPosition({0.0f, kEyeHeight, 0.0f});
  auto& camera = p.head->AddComponent<bl::Camera>();
  camera.fieldOfView = 60.0f;
  camera.nearClipPlane = 0.1f;
  camera.farClipPlane = 600.0f;

  GameObject* rig = GameObject::Create("GunRig", p.head);
  p.gunModel = BuildGunModel(rig);
  // Shots leave from the eye along the line of sight, so the crosshair is where they land.
  GameObject* bullet = world_build::Point("Bullet", rig, {0.0f, 0.0f, 0.3f}, {90.0f, 0.0f, 0.0f});
  GameObject* hit = GameObject::Create("Sound", rig);
  hit->AddComponent<bl::AudioSource>(art::clips::kBalloonHit, false, false);
  auto& empty = GameObject::Create("emptysound", rig)
                    ->AddComponent<bl::AudioSource>(art::clips::kShotMiss, false, false);
  p.gun = &rig->AddComponent<raycastFirring>();
  p.gun->Bullet = bullet;
  p.gun->Prefab = kBalloonTemplate;
  p.gun->DummyPrefab = kDummyTemplate;
  p.gun->fire = p.gunModel->GetComponent<bl::Animator>();
  p.gun->Sound = hit;
  p.gun->emptysound = &empty;

  p.launcherModel = BuildLauncherModel(rig);
  // The shell leaves the launcher's mouth along the line of sight.
  GameObject* mouth = world_build::Point("Launcher", p.launcherModel, {0.0f, 0.0f, 0.45f});
  // Up along the line of sight, whatever the model's own slant (the player stands unturned).
  mouth->transform().setRotation(bl::EulerToQuat({90.0f, 0.0f, 0.0f}));
  p.launcher = &mouth->AddComponent<Firescript>();
  p.launcher->fire = kShellTemplate;
  // 1 kg shells leave at about 45 m/s.
  p.launcher->launchvelocity = 2250.0f;

  p.root->SetActive(false);
  return p;
}

}  // namespace balloon
