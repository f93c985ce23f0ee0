#pragma once
#include "platform/core/Behaviour.h"

namespace bl::ui {
class Image;
class Text;
}  // namespace bl::ui

// Keeps a caption shown exactly while its picture is: the end banners are switched on and
// off by their image alone.
class LevelUiCaption : public bl::Behaviour {
 public:
  bl::ui::Image* image = nullptr;
  bl::ui::Text* caption = nullptr;

  void LateUpdate() override;
};
