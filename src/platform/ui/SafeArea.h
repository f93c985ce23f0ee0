#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace bl::ui {

// Fits its object into the parent less the screen's safe-area insets (Canvas::safeArea), so
// that what is anchored to its corners and edges stays clear of a notch. Where the insets
// take height (or width) away, the object is scaled down rather than squeezed: its own
// rectangle stays at least as tall and wide as the parent's, so widgets laid out for the
// whole screen keep their spacing instead of running into each other. Follows changes of the
// insets and of the window.
class SafeArea : public Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Apply();
  glm::vec4 inset_{-1.0f};
  glm::vec2 parent_{-1.0f};
};

}  // namespace bl::ui
