#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class AIDriver;
class GameObject;
}  // namespace bl

// Give-way at a roundabout: a traffic car coming up to the ring waits short of it while a car
// or the bus already circling would reach its way in before it is on. Nothing on the ring
// ever waits, so the ring always clears and the queue at a way in always moves on.
class RoundaboutGiveWay : public bl::Behaviour {
 public:
  glm::vec3 centre{0.0f};
  float lane = 21.75f;  // radius traffic circles at
  // Where the lane of each way in crosses the outer kerb (x, z).
  std::vector<glm::vec2> entries;
  // Cars whose nose is this close to a way in, heading for it, look out for the ring.
  static constexpr float kAskRange = 25.0f;
  // A waiting car's nose stays this far short of the ring.
  static constexpr float kWaitBack = 1.0f;

  // The traffic and the buses it looks after; found at the start when left empty.
  std::vector<bl::AIDriver*> cars;
  std::vector<bl::GameObject*> buses;

  // Whether the car waits at a way in of this ring now.
  bool Waiting(const bl::AIDriver* car) const;

  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  // Whether something other than `self` circles towards the way in at `entry` within
  // `seconds`, or stands at it.
  bool Coming(glm::vec2 entry, const bl::GameObject* self, float seconds) const;
  std::vector<bl::AIDriver*> held_;
};
