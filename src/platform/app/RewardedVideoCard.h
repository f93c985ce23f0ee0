#pragma once
#include "platform/scene/Engine.h"

namespace bl {
class GameObject;
}

namespace bl::app {

// The local rewarded-video provider's card: while a video "plays", a full-screen overlay
// marked as an advert covers the game with a countdown and a close button ("AdCloseButton").
// It keeps the provider's clock (unscaled time), so it works while the game clock is stopped, and
// it takes every tap, so nothing under it can be pressed.
class RewardedVideoCard : public EngineSystem {
 public:
  RewardedVideoCard() { order = -50; }  // after the UI's pointer pass, before game code
  void BeginFrame() override;
  void SceneUnloading() override;

 private:
  void Build();
  void Refresh();
  GameObject* card_ = nullptr;
};

}  // namespace bl::app
