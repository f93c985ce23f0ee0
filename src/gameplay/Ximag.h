#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
struct Sprite;
}

// A marker that holds a sprite no one sets; it does nothing.
class Ximag : public bl::Behaviour {
 public:
  const bl::Sprite* GetSprite() const { return _Sprite; }

 private:
  const bl::Sprite* _Sprite = nullptr;
};
