#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// Sits on a waiting character. Its idle hook is kept for the characters' animation set-up and
// changes nothing.
class CharcatersHandlerScript : public bl::Behaviour {
 public:
  bl::GameObject* businessmancharacter = nullptr;

  void OnTriggerExit(bl::Collider& other) override;
  void idleanimatorhandler();
};
