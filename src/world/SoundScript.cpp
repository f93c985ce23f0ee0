/*
 * Plays a sound found by name at the moment of the hit, so nothing has to be wired up; a missing
 * object or audio source is reported instead.
 */
#include "world/SoundScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/WorldSceneData.h"

void SoundScript::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Bus 1")) return;
  bl::GameObject* sound = bl::GameObject::Find("buttonclick1");
  bl::AudioSource* source = sound ? sound->GetComponent<bl::AudioSource>() : nullptr;
  if (!source) {
    world::ReportSceneFault("SoundScript", "no \"buttonclick1\" object with a sound");
    return;
  }
  source->Play();
}
