#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class AIDriver;
class GameObject;
}  // namespace bl

// Give-way at a junction without lights, first come first served: a traffic car coming up to
// the square asks for it and waits short of it while a car on a crossing path holds it, or
// while a car on a crossing path has been waiting longer. Cars going the same way or the
// opposite way (traffic does not turn) cross together. A car that comes up too fast to stop
// short of the square is let through. The player's bus in the square holds it too. A waiting
// car waits only for cars in the square or for those that came before it, so the queue always
// moves and nobody waits for ever.
class JunctionGiveWay : public bl::Behaviour {
 public:
  glm::vec3 centre{0.0f};
  float half = 7.0f;  // half the side of the square
  // Cars further than this from the square have not asked yet.
  static constexpr float kAskRange = 30.0f;
  // A waiting car's nose stays this far short of the square's edge.
  static constexpr float kWaitBack = 1.5f;

  // The traffic and the buses it looks after; found at the start when left empty.
  std::vector<bl::AIDriver*> cars;
  std::vector<bl::GameObject*> buses;

  // Whether the car holds the square now.
  bool Holds(const bl::AIDriver* car) const;
  bool Waiting(const bl::AIDriver* car) const;

  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  struct Claim {
    bl::AIDriver* car = nullptr;
    double askedAt = 0.0;
    bool granted = false;
    glm::vec2 heading{0.0f};
  };
  // Where the car is along its heading relative to the square: its nose short of the square's
  // near edge (> 0 before it), and its tail past the far edge (> 0 once it has left).
  bool Place(const bl::AIDriver& car, float& toEdge, float& pastFar, glm::vec2& heading) const;
  bool BusInSquare(const glm::vec2& heading) const;
  std::vector<Claim> claims_;
};
