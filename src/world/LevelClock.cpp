/*
 * Hands this level's seconds to the controller on each enabling and rewrites the time text at
 * once; without a controller nothing happens.
 */
#include "world/LevelClock.h"

#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void LevelClock::OnEnable() {
  auto* controller = bl::GameObject::FindObjectOfType<GameplayScript>();
  if (!controller) return;
  controller->LevelTime = seconds;
  if (controller->TimeText) controller->TimeText->text = GameplayScript::ToMinuteSeconds(seconds);
}
