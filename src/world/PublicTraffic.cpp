/*
 * Stamps each target's release when currentcarindex is seen to pass it, then switches each car on
 * once, its delay counted from that stamp.
 */
#include "world/PublicTraffic.h"

#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void PublicTraffic::Update() {
  if (!controller) return;
  if (sent_.size() != cars.size()) sent_.assign(cars.size(), false);
  const double now = bl::Time::time();
  while (seen_ < controller->currentcarindex) {
    releasedAt_.push_back(now);
    ++seen_;
  }
  for (size_t i = 0; i < cars.size(); ++i) {
    const Entry& e = cars[i];
    // A car after target 0 waits until seen_ is 1, when releasedAt_[0] exists.
    if (sent_[i] || !e.car || e.afterTarget >= seen_) continue;
    if (now - releasedAt_[static_cast<size_t>(e.afterTarget)] + 1e-6 < e.delay) continue;
    sent_[i] = true;
    e.car->SetActive(true);
  }
}
