#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/physics/RaycastHit.h"

namespace bl {
class Animator;
class AudioSource;
class GameObject;
}  // namespace bl

// The balloon gun: an instant ray from the muzzle; where it strikes the enemy a balloon and
// a dummy are made, each tying itself to him.
class raycastFirring : public bl::Behaviour {
 public:
  // The ray starts at its world position and runs along its up axis.
  bl::GameObject* Bullet = nullptr;
  // Template names of the balloon and the dummy.
  std::string Prefab;
  std::string DummyPrefab;
  // The gun's animation, bool parameter "Fire".
  bl::Animator* fire = nullptr;
  bl::GameObject* X = nullptr;
  // Its audio source plays on every hit of the enemy.
  bl::GameObject* Sound = nullptr;
  bl::GameObject* Laser = nullptr;
  // Plays when the ray strikes something that is not the enemy.
  bl::AudioSource* emptysound = nullptr;

  void Fire();
  void delay();
  void Xdelay();

  // The last shot's ray result (collider null: it struck nothing).
  const bl::RaycastHit& lastHit() const { return myhit; }
  // Plays the hit sound and makes a balloon and a dummy at a point on the enemy.
  void TieBalloonAt(const glm::vec3& point);

 private:
  bl::RaycastHit myhit;
};
