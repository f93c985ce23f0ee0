/*
 * Builds the 3D scene behind the main menu. BuildMainMenuBackdrop loads level 1, lets Town build
 * and batch it, finds a spot on the spawn street, and places two buses, three camera mounts and
 * the camera relative to that spot and its heading. If loading fails, the same steps run on a
 * plain field with a default spot. BuildParkedBus also serves the level photos, so its shape and
 * origin matter there too.
 */
#include "content/menus/MainMenuBackdrop.h"

#include <string>

#include "camera/MenuCamControl.h"
#include "content/bus/BusModelCatalog.h"
#include "content/levelfile/LevelFileSpot.h"
#include "content/levelfile/LevelFiles.h"
#include "content/world/LevelBatchBuilder.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/LevelPropBuilder.h"
#include "content/world/LevelRoadBuilder.h"
#include "content/world/LevelTrafficBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/AIDriver.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Shape;

namespace menus {

namespace {

// Factor on the speed the traffic builder gave a vehicle: 10 becomes 4.5.
constexpr float kTrafficSlowdown = 0.45f;
const glm::vec4 kGrass{0.42f, 0.52f, 0.26f, 1.0f};
const glm::vec4 kGlass{0.18f, 0.24f, 0.32f, 1.0f};
const glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};

// Sun, ambient light, fog and shadows belong to the scene, but sky colours and far plane belong to
// the camera, which is why it is passed in. Fog is full at 480, before the far plane at 700, so
// distant shapes fade out instead of being cut off.
void GoldenHour(bl::Camera& camera) {
  GameObject* sun = GameObject::Create("Sun");
  // Low in the west: long shadows and warm fronts.
  sun->transform().setEulerAngles({14.0f, 68.0f, 0.0f});
  auto& light = sun->AddComponent<bl::Light>();
  light.color = {1.0f, 0.72f, 0.45f};
  light.intensity = 1.1f;
  bl::RenderSettings::ambientLight = {0.46f, 0.38f, 0.36f};
  bl::RenderSettings::fog.enabled = true;
  bl::RenderSettings::fog.color = {0.95f, 0.70f, 0.50f};
  bl::RenderSettings::fog.start = 120.0f;
  bl::RenderSettings::fog.end = 480.0f;
  bl::RenderSettings::shadowDistance = 90.0f;
  camera.skyTop = {0.30f, 0.36f, 0.62f};
  camera.skyHorizon = {0.98f, 0.68f, 0.42f};
  camera.farClipPlane = 700.0f;
}

// The field reaches 600 from the origin, beyond the fog's end at 480 as seen from the title mount,
// so its edge stays hidden.
void PlainGround(GameObject* root) {
  Shape("Grass", root, BuiltinMesh::Plane, {0, 0, 0}, {1200, 1, 1200}, kGrass);
}

GameObject* Town(const levelfile::LevelData& data) {
  GameObject* root = GameObject::Create("Town");
  const float h = data.GroundHalfSize();
  Shape("Grass", root, BuiltinMesh::Plane, {0, 0, 0}, {2.0f * h, 1.0f, 2.0f * h}, kGrass);
  world_build::BuildStreets(data, root);
  world_build::BuildBuildings(data, root);
  world_build::BuildProps(data, root);
  world_build::BuildTraffic(data, root);
  // Has to follow BuildTraffic, which creates the drivers.
  for (bl::AIDriver* ai : root->GetComponentsInChildren<bl::AIDriver>(true))
    ai->targetSpeed *= kTrafficSlowdown;
  // These groups stand still and can be merged into batches. Traffic is left out because its
  // vehicles move. A group that is not found is skipped.
  std::vector<GameObject*> still;
  for (const char* group : {"Streets", "Buildings", "Props"})
    if (bl::Transform* t = root->transform().Find(group)) still.push_back(&t->gameObject());
  world_build::BatchStaticShapes(still, 120.0f);
  return root;
}

bl::Transform* Mount(const std::string& name, glm::vec3 at, glm::vec3 lookAt) {
  GameObject* o = GameObject::Create(name);
  o->transform().setPosition(at);
  o->transform().LookAt(lookAt);
  return &o->transform();
}

}  // namespace

// The bus's origin is not on the ground: the body starts kFloorDrop below it, so the caller has to
// lift the bus after building it. The parts are its children and follow when it is moved or
// turned.
GameObject* BuildParkedBus(int model, GameObject* parent) {
  const bus::BusModelData& kind = bus::BusModel(model);
  GameObject* bus = GameObject::Create("ParkedBus:" + std::to_string(model), parent);
  const float w = 2.0f * bus::BusModelData::kHalfWidth;
  const float hgt = bus::BusModelData::kHeight;
  const float base = -bus::BusModelData::kFloorDrop;
  const float len = kind.length;
  Shape("Body", bus, BuiltinMesh::Box, {0, base + hgt * 0.5f, 0}, {w, hgt, len}, kind.body);
  // Boxes are placed by their centre, so 0.05 above the body's top sets the 0.1 thick roof right
  // on it.
  Shape("Roof", bus, BuiltinMesh::Box, {0, base + hgt + 0.05f, 0}, {w - 0.1f, 0.1f, len - 0.2f},
        kind.roof);
  // The stripe stands 0.02 out from the body on either side and 0.01 at the ends. Faces in the
  // same plane would flicker, and the windows are 0.03 wider than the body for the same reason.
  Shape("Stripe", bus, BuiltinMesh::Box, {0, base + 0.9f, 0}, {w + 0.04f, 0.3f, len + 0.02f},
        kind.stripe);
  Shape("Windows", bus, BuiltinMesh::Box, {0, base + hgt * 0.66f, -0.3f},
        {w + 0.03f, 1.0f, len - 2.4f}, kGlass);
  // Centred on the front face, so half of its 0.06 thickness shows in front of the body.
  Shape("Windscreen", bus, BuiltinMesh::Box, {0, base + hgt * 0.6f, len * 0.5f},
        {w - 0.3f, 1.5f, 0.06f}, kGlass);
  const float axles[] = {kind.frontAxle, kind.rearAxle};
  // Two axles with a wheel on either side make four; the quarter turn about z lays the cylinder's
  // axis across the bus.
  for (float z : axles)
    for (float x : {-1.05f, 1.05f})
      Shape("Wheel", bus, BuiltinMesh::Cylinder, {x, -0.6f, z}, {1.1f, 0.3f, 1.1f}, kTyre,
            {0, 0, 90});
  return bus;
}

MenuMounts BuildMainMenuBackdrop() {
  std::string why;
  const auto data = levelfile::LevelFiles::Load(levelfile::LevelFiles::CareerFile(1), &why);
  // Used when the level can't be loaded and also when its spawn street isn't found.
  glm::vec3 spot{0.0f, 0.0f, 60.0f};
  float yaw = 0.0f;
  GameObject* parkedAt = GameObject::Create("Parked");
  if (data) {
    Town(*data);
    if (const levelfile::Street* route = data->FindStreet(data->spawn.street)) {
      const levelfile::Spot s = levelfile::SpotOnStreet(*route, 70.0f, 1.75f);
      spot = s.position;
      yaw = s.yaw;
    }
  } else {
    bl::LogError("main menu: the town cannot be built (" + why + "); a plain field instead");
    PlainGround(GameObject::Create("Town"));
  }
  // Everything below is placed through these directions, so buses and cameras turn with the
  // street. With yaw 0, ahead is +z and right is +x, and the default spot puts the title mount at
  // (-3, 4.5, 30).
  const glm::quat facing = bl::EulerToQuat({0.0f, yaw, 0.0f});
  const glm::vec3 ahead = facing * glm::vec3(0, 0, 1);
  const glm::vec3 right = facing * glm::vec3(1, 0, 0);
  GameObject* first = BuildParkedBus(1, parkedAt);
  first->transform().setPosition(spot + glm::vec3(0, bus::BusModelData::kRestHeight, 0));
  first->transform().setRotation(facing);
  GameObject* second = BuildParkedBus(3, parkedAt);
  // 16 further back along the same heading, which lines the two buses up one behind the other.
  second->transform().setPosition(spot - ahead * 16.0f +
                                  glm::vec3(0, bus::BusModelData::kRestHeight, 0));
  second->transform().setRotation(facing);

  MenuMounts m;
  // The title mount looks forward past both buses from behind, the modes mount looks back at them
  // from the front, and the free mount looks down the street from 40 up.
  m.title = Mount("MountTitle", spot - ahead * 30.0f - right * 3.0f + glm::vec3(0, 4.5f, 0),
                  spot + ahead * 25.0f + glm::vec3(0, 2.0f, 0));
  m.modes = Mount("MountModes", spot + ahead * 16.0f - right * 3.5f + glm::vec3(0, 2.5f, 0),
                  spot - ahead * 10.0f + right * 1.0f + glm::vec3(0, 1.5f, 0));
  m.free = Mount("MountFree", spot - ahead * 30.0f + glm::vec3(0, 40.0f, 0), spot + ahead * 60.0f);
  GameObject* camera = GameObject::Create("Main Camera");
  camera->setTag("MainCamera");
  // The camera starts with the title mount's position and rotation, and that mount is also its
  // first target, so it has no way to go when the menu opens.
  camera->transform().setPosition(m.title->position());
  camera->transform().setRotation(m.title->rotation());
  GoldenHour(camera->AddComponent<bl::Camera>());
  auto& glide = camera->AddComponent<MenuCamControl>();
  glide.currentMount = m.title;
  glide.speedFactor = 0.06f;
  m.camera = camera;
  return m;
}

}  // namespace menus
