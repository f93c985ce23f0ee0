/*
 * Creates the objects a level scene starts from: the gameplay controller with its countdown, the
 * driving camera and the sun. Each step makes its own root object, and only the controller is
 * returned, for the caller to connect to the level UI.
 */
#include "content/scenes/LevelSceneSteps.h"

#include "camera/CameraDefault.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/GraphicsQuality.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace scenes {

GameplayScript& AddGameplayController(float levelSeconds) {
  bl::GameObject* root = bl::GameObject::Create("GameplayController");
  auto& controller = root->AddComponent<GameplayScript>();
  controller.LevelTime = levelSeconds;
  return controller;
}

void AddDrivingCamera() {
  bl::GameObject* camera = bl::GameObject::Create("Main Camera");
  camera->setTag("MainCamera");
  camera->transform().setPosition({0.0f, 6.0f, -14.0f});
  // Tilted 12 degrees down from 6 m up, the view meets the ground about 28 m ahead, near z = 14.
  camera->transform().setRotation(bl::EulerToQuat({12.0f, 0.0f, 0.0f}));
  camera->AddComponent<bl::Camera>().fieldOfView = 55.0f;
  camera->AddComponent<CameraDefault>();
}

void AddSun() {
  bl::GameObject* sun = bl::GameObject::Create("Sun");
  sun->transform().setRotation(bl::EulerToQuat({50.0f, 35.0f, 0.0f}));
  sun->AddComponent<bl::Light>();
  // The player's shadow setting, as stored now.
  GraphicsQuality::Apply();
}

}  // namespace scenes
