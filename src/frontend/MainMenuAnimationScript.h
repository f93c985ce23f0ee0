#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// Brings the main menu's four decorative images on, one every 6 seconds of game time.
class MainMenuAnimationScript : public bl::Behaviour {
 public:
  bl::GameObject* img1 = nullptr;
  bl::GameObject* img2 = nullptr;
  bl::GameObject* img3 = nullptr;
  bl::GameObject* img4 = nullptr;

  void Start() override;
  void playAnimation();
  void HideAll() {}

  int currentImgForTests() const { return currentImg; }

 private:
  int currentImg = 1;
};
