/*
 * Serves the level photos and builds the scene they are taken in. LevelPhotoFile gives the one
 * file name per level and view; LevelPhotoSprite turns that file into a registered sprite for the
 * menus. BuildPhoto reads a level and view from the settings, loads the level file, builds its
 * town, parks a bus on the route and sets the camera behind it. Menus can live without a photo, so
 * a failed read yields an empty name, while a failed level load fails the scene.
 */
#include "content/menus/LevelPictures.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "content/levelfile/LevelFiles.h"
#include "content/menus/MainMenuBackdrop.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/LevelPropBuilder.h"
#include "content/world/LevelRoadBuilder.h"
#include "content/world/LevelTrafficBuilder.h"
#include "platform/audio/AssetPaths.h"
#include "platform/core/AssetFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Sprites.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

using bl::GameObject;

namespace menus {

std::string LevelPhotoFile(int level, int view) {
  char name[64];
  std::snprintf(name, sizeof name, "photos/career-%02d-%d.png", level, view);
  return name;
}

std::string LevelPhotoSprite(int level, int view) {
  const std::string file = LevelPhotoFile(level, view);
  const std::string sprite = "photo:" + file;
  // A registered sprite ends the search here, so its PNG is decoded once. Failures are not
  // remembered: a missing file is looked for again at the next call, and an unreadable one is read
  // again.
  if (bl::Sprites::Exists(sprite)) return sprite;
  const std::string path = bl::AssetPaths::File(file);
  if (!bl::AssetFile::Exists(path)) return "";
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::string why;
  if (!bl::gfx::PngWriter::Read(path, w, h, rgba, &why)) {
    bl::LogErrorOnce("level pictures: " + path + ": " + why);
    return "";
  }
  // The pixels are moved into the sprite store, so rgba must not be used after this.
  bl::Sprites::Register(sprite, w, h, std::move(rgba));
  return sprite;
}

namespace {

void PhotoLight() {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().setEulerAngles({42.0f, -35.0f, 0.0f});
  sun->AddComponent<bl::Light>();
  bl::RenderSettings::ambientLight = {0.42f, 0.45f, 0.50f};
  bl::RenderSettings::fog.enabled = true;
  bl::RenderSettings::fog.color = {0.78f, 0.86f, 0.94f};
  bl::RenderSettings::fog.start = 140.0f;
  bl::RenderSettings::fog.end = 520.0f;
}

bool BuildPhoto(bl::Scene&) {
  // Both settings are clamped, so a stray value still gives a picture: level 14 becomes 10 and
  // view 9 becomes 4.
  const int level = std::clamp(bl::SettingsStore::GetInt("PhotoLevel", 1), 1, 10);
  const int view = std::clamp(bl::SettingsStore::GetInt("PhotoView", 0), 0, kPhotoViews - 1);
  std::string why;
  const auto data = levelfile::LevelFiles::Load(levelfile::LevelFiles::CareerFile(level), &why);
  // Checked before anything is created, so a failed load leaves no half-built town.
  if (!data) {
    bl::LogError("level photo: " + why);
    return false;
  }
  PhotoLight();
  GameObject* root = GameObject::Create("Town");
  const float h = data->GroundHalfSize();
  // The level gives half the ground's size, hence the doubling for the full width.
  world_build::Shape("Grass", root, bl::gfx::BuiltinMesh::Plane, {0, 0, 0}, {2 * h, 1, 2 * h},
                     {0.40f, 0.58f, 0.30f, 1.0f});
  world_build::BuildStreets(*data, root);
  world_build::BuildBuildings(*data, root);
  world_build::BuildProps(*data, root);
  world_build::BuildTraffic(*data, root);

  // View 0 is the start of the level with its bus; the others look along the route.
  const levelfile::Street* route = data->FindStreet(data->spawn.street);
  // If the spawn's street is not found, the first street serves as the route; with no streets at
  // all, the spawn position and a view along +z are used.
  if (!route && !data->streets.empty()) route = &data->streets.front();
  float at = data->spawn.at;
  // Views divide the route evenly: on a 400 long street, view 2 of 5 stands at 160. The last view
  // stands at four fifths, which leaves road ahead to look at.
  if (route && view > 0) at = route->length() * static_cast<float>(view) / kPhotoViews;
  glm::vec3 p = data->spawn.position;
  glm::vec3 ahead{0, 0, 1};
  if (route) {
    p = route->Point(at, route->RightLaneOffset());
    const glm::vec3 q =
        route->Point(std::min(at + 20.0f, route->length()), route->RightLaneOffset());
    // The direction comes from a point up to 20 further on, capped at the street's end. Standing
    // at that end, both points coincide and normalizing would divide by zero, so the default +z is
    // kept.
    if (glm::length(q - p) > 0.1f) ahead = glm::normalize(q - p);
  }
  GameObject* bus = BuildParkedBus(1, nullptr);
  bus->transform().setPosition(p + glm::vec3(0, 1.15f, 0));
  bus->transform().LookAt(p + ahead * 10.0f + glm::vec3(0, 1.15f, 0));

  // Up crossed with ahead points to the right: ahead +z gives side +x. The camera then stands 16
  // behind, 6 to the left and 8 above the route point, looking at a spot 18 ahead of it, so the
  // bus is seen from behind with the road beyond.
  const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), ahead));
  GameObject* camera = GameObject::Create("Main Camera");
  camera->setTag("MainCamera");
  camera->transform().setPosition(p - ahead * 16.0f - side * 6.0f + glm::vec3(0, 8.0f, 0));
  camera->transform().LookAt(p + ahead * 18.0f + glm::vec3(0, 1.0f, 0));
  camera->AddComponent<bl::Camera>().farClipPlane = 800.0f;
  return true;
}

}  // namespace

void RegisterLevelPhotoScene() {
  bl::SceneManager::Register("LevelPhoto", BuildPhoto);
}

}  // namespace menus
