#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class LightsHandler;
class OpenBarrier;
namespace bl {
class Animator;
class GameObject;
}  // namespace bl

// The scene's binding of a level crossing: the warning lamps light while the train is on its
// way, and once its run is over the gates open (OpenBarrier), the lamps go out and the rails
// stop being a crash. Until then the bus crosses only by crashing through the gates.
class LevelCrossing : public bl::Behaviour {
 public:
  bl::Animator* train = nullptr;
  OpenBarrier* barrier = nullptr;
  LightsHandler* lamps = nullptr;
  bl::GameObject* guard = nullptr;  // the crash volume over the rails
  // Where the rails cross the street, for drivers that stop at the gates.
  std::string street;
  float at = 0.0f;

  void Update() override;
  bool closed() const { return !opened_; }

 private:
  bool opened_ = false;
};
