#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class AudioSource;
class GameObject;
namespace ui {
class Image;
}
}  // namespace bl

// The cab's switches: left and right indicators, hazard lights, headlights and the horn.
// Lamps show by activating their objects; the tick and horn sound while their sources are
// enabled.
class BusComponentsScript : public bl::Behaviour {
 public:
  int leftIndicatorState = 1;
  int rightIndicatorState = 1;
  int emergencyindicatorstate = 1;  // 1 off, 2 on
  int headlightstate = 1;           // 1 off, 2 on
  bl::GameObject* LeftIndicator = nullptr;
  bl::GameObject* rightIndicator = nullptr;
  bl::AudioSource* horn = nullptr;
  bl::AudioSource* indicator = nullptr;
  bl::GameObject* headlights = nullptr;
  bl::ui::Image* headlightonoff = nullptr;

  void Start() override;

  void leftIndicatorclicked();
  void rightIndicatorclicked();
  void emergencyindicatorclicked();
  void headlightclicked();
  void HornbtnClickeddown();
  void HornbtnClickedup();

 private:
  void SetTick(bool on);
  static bool Shown(const bl::GameObject* lamp);
  static void Show(bl::GameObject* lamp, bool on);
};
