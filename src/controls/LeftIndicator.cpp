/*
 * Each half of the blink schedules the other, so the single call in Start keeps a 0.7 s cycle
 * going.
 */
#include "controls/LeftIndicator.h"

#include "platform/core/GameObject.h"

void LeftIndicator::Start() {
  leftindicatoron();
}

void LeftIndicator::leftindicatoron() {
  if (leftIndicator) leftIndicator->SetActive(true);
  Invoke(&LeftIndicator::leftindicatoroff, kHalfPeriod);
}

void LeftIndicator::leftindicatoroff() {
  if (leftIndicator) leftIndicator->SetActive(false);
  Invoke(&LeftIndicator::leftindicatoron, kHalfPeriod);
}
