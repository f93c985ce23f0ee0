/*
 * Finds scene objects by name or type and copes with their absence by logging once and returning
 * null, false or nothing. Each call searches again and no pointer is kept, so none can go stale
 * when the scene changes.
 */
#include "gameplay/GameplayLookup.h"

#include <string>

#include "gameplay/GameplayScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace gameplay {
namespace {

// The one message covers both a missing object and an object without an Image component.
bl::ui::Image* ImageOf(std::string_view objectName) {
  bl::GameObject* o = bl::GameObject::Find(objectName);
  bl::ui::Image* image = o ? o->GetComponent<bl::ui::Image>() : nullptr;
  if (!image)
    bl::LogErrorOnce("the level has no active image object \"" + std::string(objectName) + "\"");
  return image;
}

}  // namespace

GameplayScript* Controller() {
  auto* c = bl::GameObject::FindObjectOfType<GameplayScript>();
  if (!c) bl::LogErrorOnce("this scene has no gameplay controller");
  return c;
}

void PlaySoundOf(std::string_view objectName) {
  bl::GameObject* o = bl::GameObject::Find(objectName);
  bl::AudioSource* source = o ? o->GetComponent<bl::AudioSource>() : nullptr;
  if (!source) {
    bl::LogErrorOnce("the scene has no active sound object \"" + std::string(objectName) + "\"");
    return;
  }
  source->Play();
}

void PlayClickSound() {
  PlaySoundOf("buttonclick");
}

// A missing image reads as not enabled, so a caller that tests before switching off simply skips
// it.
bool IsImageEnabled(std::string_view objectName) {
  bl::ui::Image* image = ImageOf(objectName);
  return image && image->enabled();
}

void SetImageEnabled(std::string_view objectName, bool on) {
  if (bl::ui::Image* image = ImageOf(objectName)) image->setEnabled(on);
}

// Null is skipped without a log entry, unlike the lookups by name.
void SetActiveIfThere(bl::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace gameplay
