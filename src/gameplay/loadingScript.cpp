/*
 * Scales each step by frame time, so the fill speed does not depend on frame rate.
 */
#include "gameplay/loadingScript.h"

#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kFillPerSecond = 0.27f;
}

void loadingScript::Update() {
  if (fill) fill->setFillAmount(fill->fillAmount() + bl::Time::deltaTime() * kFillPerSecond);
}
