#include "world/light12.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "world/WorldSceneData.h"

// The first turn is taken at once rather than by a call scheduled for no delay: the scheduler
// runs such a call a frame later, and the first frame drawn would show the lamps as the scene
// left them.
void light12::Start() {
  due_ = bl::Time::time();
  lightt();
}

void light12::lightt() {
  world::SetShown(l1, true, "light12", "l1");
  world::SetShown(l2, false, "light12", "l2");
  Next(&light12::lighttt);
}

void light12::lighttt() {
  world::SetShown(l1, false, "light12", "l1");
  world::SetShown(l2, true, "light12", "l2");
  Next(&light12::lightt);
}

void light12::Next(void (light12::*turn)()) {
  const double now = bl::Time::time();
  // A turn called from outside the cycle starts it afresh.
  if (due_ < 0.0 || due_ > now || now - due_ > kTurn) due_ = now;
  due_ += kTurn;
  Invoke(turn, static_cast<float>(std::max(0.0, due_ - now)));
}
