/*
 * Switches on one image per call, the first without delay, as currentImg steps through 1 to 4.
 */
#include "frontend/MainMenuAnimationScript.h"

#include "gameplay/GameplayLookup.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void MainMenuAnimationScript::Start() {
  bl::Time::timeScale = 1.0f;
  currentImg = 1;
  InvokeRepeating(&MainMenuAnimationScript::playAnimation, 0.0f, 6.0f);
}

void MainMenuAnimationScript::playAnimation() {
  bl::GameObject* images[] = {img1, img2, img3, img4};
  if (currentImg >= 1 && currentImg <= 4) gameplay::SetActiveIfThere(images[currentImg - 1], true);
  // Wraps within 1 to 4: 3 becomes 4, and 4 becomes 1.
  currentImg = currentImg % 4 + 1;
}
