#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace bl {
class Animator;
class Rigidbody;
}  // namespace bl

// Walks the enemy back and forth between two points while he stands on his feet (his
// animator's "walk" on); once the balloons have him off the ground he stops.
class EnemyPatrol : public bl::Behaviour {
 public:
  glm::vec3 pointA{0.0f};
  glm::vec3 pointB{0.0f};
  float speed = 1.5f;  // m/s
  // Higher than this above his start he counts as lifted.
  float liftedAbove = 0.35f;

  void Start() override;
  void FixedUpdate() override;
  bool lifted() const { return lifted_; }

 private:
  bl::Rigidbody* body_ = nullptr;
  bl::Animator* legs_ = nullptr;
  float groundY_ = 0.0f;
  bool towardB_ = true;
  bool lifted_ = false;
};
