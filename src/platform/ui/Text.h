#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/ui/Graphic.h"

namespace bl::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A label drawn in DejaVu Sans inside its rectangle. Sizes are UI units.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 40.0f;  // from the highest ascender to the lowest descender
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;  // drawn twice, a hair apart
  bool wrap = true;   // breaks lines at spaces to fit the rectangle's width
  float lineSpacing = 1.0f;
  // An outline keeps labels readable over the 3D view.
  bool outline = false;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
  float outlineWidth = 2.0f;
};

}  // namespace bl::ui
