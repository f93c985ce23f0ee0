/*
 * Hides the cover and its button on a tap, or on every frame while BGG is set.
 */
#include "frontend/BGScript.h"

#include "gameplay/GameplayLookup.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"

BL_STATIC_FIELD(bool, BGScript::BGG, false)

void BGScript::Update() {
  if (BGG) Hide();
}

void BGScript::Tap() {
  gameplay::PlayClickSound();
  Hide();
}

void BGScript::Hide() {
  gameplay::SetActiveIfThere(BG, false);
  gameplay::SetActiveIfThere(btn, false);
}
