/*
 * Lowers the image's alpha evenly over real time and, once it is clear, has the blackImageScript
 * on the same object switch it off. OnEnable() rewinds to opaque for the next showing.
 */
#include "gameplay/LevelUiFade.h"

#include <algorithm>

#include "gameplay/blackImageScript.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

void LevelUiFade::OnEnable() {
  elapsed_ = 0.0f;
  if (auto* image = GetComponent<bl::ui::Image>()) image->color.a = 1.0f;
}

void LevelUiFade::Update() {
  elapsed_ += bl::Time::unscaledDeltaTime();
  // A duration of zero or less ends the fade at the first update.
  const float t = duration > 0.0f ? std::min(1.0f, elapsed_ / duration) : 1.0f;
  if (auto* image = GetComponent<bl::ui::Image>()) image->color.a = 1.0f - t;
  if (t >= 1.0f) {
    if (auto* fade = GetComponent<blackImageScript>()) fade->disableImage();
  }
}
