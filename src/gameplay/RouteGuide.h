#pragma once
#include "platform/core/Behaviour.h"

class GameplayScript;

namespace bl {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace bl

// The guide to the next stop: a board under the clock whose arrow turns towards the bay still
// to be served, as seen from the bus, with the distance to it. It shows
// while the level is being driven and the player has it on ("RouteGuide"); the G key and the pause
// dialog's GUIDE button switch it.
class RouteGuide : public bl::Behaviour {
 public:
  bl::GameObject* board = nullptr;
  bl::ui::Image* arrow = nullptr;
  bl::ui::Text* distance = nullptr;

  void Update() override;

  static bool On();
  // Switches it and returns the new state.
  static bool Toggle();
  // The pause dialog's caption for the state.
  static const char* Label(bool on) { return on ? "GUIDE: ON" : "GUIDE: OFF"; }

 private:
  // The bay still to be served, and the bus; looked up twice a second.
  void Refresh();
  bl::Transform* target_ = nullptr;
  bl::Transform* bus_ = nullptr;
  GameplayScript* level_ = nullptr;
  float refreshIn_ = 0.0f;
};
