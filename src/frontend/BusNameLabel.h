#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl::ui {
class Text;
}
class BusSelectionScriptNew;

// The name of the bus on show in the showroom, under the title.
class BusNameLabel : public bl::Behaviour {
 public:
  BusSelectionScriptNew* showroom = nullptr;
  bl::ui::Text* label = nullptr;
  std::vector<std::string> names;  // bus 1 first

  void Update() override;
};
