/*
 * Advances the object's z angle by real elapsed time and holds x and y at zero.
 */
#include "gameplay/LevelUiSpin.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void LevelUiSpin::Update() {
  const float z =
      transform().localEulerAngles().z + degreesPerSecond * bl::Time::unscaledDeltaTime();
  // fmod keeps the angle within one turn either way.
  transform().setLocalEulerAngles({0.0f, 0.0f, std::fmod(z, 360.0f)});
}
