/*
 * Swaps the two objects on every enabling; either may be null.
 */
#include "world/LevelLauncher.h"

#include "platform/core/GameObject.h"

void LevelLauncher::OnEnable() {
  if (Launcher) Launcher->SetActive(true);
  if (Gun) Gun->SetActive(false);
}
