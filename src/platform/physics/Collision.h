#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace bl {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // points from the other collider towards the receiver
  float separation = 0.0f;
};

// What a receiver of OnCollisionEnter learns about the other side of the contact.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // its rigid body, if it has one
  // The object of the other's rigid body, or the other collider's own object.
  GameObject* gameObject = nullptr;
  glm::vec3 relativeVelocity{0.0f};  // the other's velocity minus the receiver's
  std::vector<ContactPoint> contacts;
};

}  // namespace bl
