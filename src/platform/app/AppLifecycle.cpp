#include "platform/app/AppLifecycle.h"

#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/SettingsStore.h"

namespace bl::app {
namespace {

BL_STATIC_FIELD(bool, g_background, false)

void Tell(bool paused) {
  Scene* scene = Scene::current();
  if (!scene) return;
  // Collected first: a listener may show, hide or make objects.
  std::vector<GameObject*> all;
  for (GameObject* root : scene->roots())
    ForEachInHierarchy(*root, [&](GameObject& o) {
      all.push_back(&o);
      return true;
    });
  for (GameObject* o : all) o->SendMessage("OnApplicationPause", paused);
}

}  // namespace

void AppLifecycle::EnterBackground() {
  if (g_background) return;
  g_background = true;
  Tell(true);
  AudioDevice::SetPaused(true);
  // A phone may end a backgrounded app at any moment: what the game knows is on disk now.
  SettingsStore::CommitFrame();
  SettingsStore::Checkpoint();
}

void AppLifecycle::EnterForeground() {
  if (!g_background) return;
  g_background = false;
  AudioDevice::SetPaused(false);
  Tell(false);
}

bool AppLifecycle::inBackground() {
  return g_background;
}

}  // namespace bl::app
