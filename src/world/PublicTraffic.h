#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class GameplayScript;
namespace bl {
class GameObject;
}

// Releases a Destruction level's public cars, each a set time after the release of a given
// target car, so the traffic keeps its place among the targets whatever the targets' own
// random spacing.
class PublicTraffic : public bl::Behaviour {
 public:
  struct Entry {
    bl::GameObject* car = nullptr;
    int afterTarget = 0;
    float delay = 0.0f;
  };
  GameplayScript* controller = nullptr;
  std::vector<Entry> cars;

  void Update() override;

 private:
  int seen_ = 0;  // targets whose release has been noticed
  std::vector<double> releasedAt_;
  std::vector<bool> sent_;
};
