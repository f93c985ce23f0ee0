#pragma once
#include "platform/core/Behaviour.h"

// The full-screen fade image; the scene calls disableImage when the fade has played.
class blackImageScript : public bl::Behaviour {
 public:
  void disableImage();
};
