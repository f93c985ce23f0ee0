/*
 * Grows the panel from fromScale to full size, then leaves the scale alone until it is next
 * enabled.
 */
#include "gameplay/LevelUiPopIn.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void LevelUiPopIn::OnEnable() {
  elapsed_ = 0.0f;
  transform().setLocalScale(glm::vec3(fromScale));
}

void LevelUiPopIn::Update() {
  if (elapsed_ >= duration) return;
  elapsed_ += bl::Time::unscaledDeltaTime();
  const float t = duration > 0.0f ? std::min(1.0f, elapsed_ / duration) : 1.0f;
  // Fast at first, then slowing: at half time this is 1 - 0.5 * 0.5 = 0.75, so a start of 0.82 has
  // reached 0.955.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  transform().setLocalScale(glm::vec3(fromScale + (1.0f - fromScale) * eased));
}
