#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
namespace ui {
class Button;
}
}  // namespace bl

// Keyboard and game-controller play of a menu screen: the arrows (a controller's D-pad) move
// a highlight to the nearest button a finger could tap in that direction, Return, Space or
// the controller's A press it, Escape (B, the phone's back key) runs the screen's back action.
class MenuFocus : public bl::Behaviour {
 public:
  // The ring drawn round the focused button; shown once the keys have been used.
  bl::GameObject* highlight = nullptr;
  // Escape's action on this screen; none where the screen's own controller reads the key.
  std::function<void()> onBack;

  void Update() override;

  // The button that Return would press now, or nullptr.
  bl::ui::Button* focused() const;

 private:
  void Move(float dx, float dy);
  void Press();
  void PlaceHighlight();

  bl::GameObject* focused_ = nullptr;
  bool shown_ = false;
  bool jumpHeld_ = false;
};
