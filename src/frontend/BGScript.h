#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
namespace ui {
class Image;
}
}  // namespace bl

// The main menu's tap-to-continue cover: it greets a fresh launch, goes on a tap, and stays
// hidden once the player has come back to the menu through a screen that sets BGG.
class BGScript : public bl::Behaviour {
 public:
  bl::ui::Image* Bg = nullptr;
  bl::GameObject* BG = nullptr;
  bl::GameObject* btn = nullptr;
  // Set (never cleared) by the screens that send the player home.
  static bool BGG;
  bl::GameObject* sound0 = nullptr;
  bl::GameObject* sound1 = nullptr;

  void Update() override;
  void Tap();

 private:
  void Hide();
};
