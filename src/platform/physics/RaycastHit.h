/*
 * Carries the nearest hit of Physics::Raycast back to the caller, through pointers it does not
 * own.
 */
#pragma once
#include <glm/glm.hpp>

namespace bl {

class Collider;
class Rigidbody;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
};

}  // namespace bl
