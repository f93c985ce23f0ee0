#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// The level selection of the stored mode: ten level buttons under locks, as many open as the
// store says; a press stores the level, shows the please-wait and then the mode's loading
// image, and loads the level's scene five seconds later.
class LevelSelectionScript : public bl::Behaviour {
 public:
  std::vector<bl::GameObject*> levls;
  std::vector<bl::GameObject*> locks;
  bl::GameObject* plzwait = nullptr;
  bl::GameObject* Loading = nullptr;
  bl::GameObject* loading2 = nullptr;

  void Start() override;
  void LevelButtonClicked(int level);
  void adsclling();
  void loading();
  void levelload();
  void BackButtonClicked();

  int currentModeForTests() const { return currentMode; }

 private:
  int currentMode = 0;
};
