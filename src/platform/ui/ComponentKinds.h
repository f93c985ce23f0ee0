#pragma once
#include <typeinfo>

#include "platform/core/Component.h"

namespace bl::ui {

class RectTransform;
class Graphic;
class IPointerHandler;

// What a component is to the UI, found by its exact type once and remembered: the walks over
// a screen of widgets ask this for every component, and a failed dynamic_cast costs a string
// compare per base class.
struct ComponentKinds {
  bool rect = false;
  bool graphic = false;
  bool image = false;
  bool text = false;
  bool handler = false;

  static ComponentKinds Of(const Component& c);
  static RectTransform* RectOf(const GameObject& o);
};

}  // namespace bl::ui
