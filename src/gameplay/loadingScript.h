#pragma once
#include "platform/core/Behaviour.h"

namespace bl::ui {
class Image;
}

// A loading bar that fills over game time: empty to full in about 3.7 s.
class loadingScript : public bl::Behaviour {
 public:
  bl::ui::Image* fill = nullptr;

  void Update() override;
};
