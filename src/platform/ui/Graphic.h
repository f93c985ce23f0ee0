#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace bl::ui {

// Something drawn in the UI; the pointer hits it where raycastTarget is set.
class Graphic : public Component {
 public:
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  bool raycastTarget = true;
  // Multiplied into color while a button presses it (set by Button).
  glm::vec4 tint{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 drawColor() const { return color * tint; }
};

}  // namespace bl::ui
