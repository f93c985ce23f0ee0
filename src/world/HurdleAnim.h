#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
class Rigidbody;
}  // namespace bl

// Destruction mode's hurdle: rises and sinks while its buttons ask it to, catches and counts
// the target cars that run into it, and ends the level when the last is caught or a public
// car strikes it.
class HurdleAnim : public bl::Behaviour {
 public:
  float limitUp = -0.8f;
  float limitDown = -1.8f;
  static bool isup;
  static bool isdown;
  bl::GameObject* Explo = nullptr;
  int Speed = 0;

  // The resting heights, whatever the limits say.
  static constexpr float kRaised = -0.8f;
  static constexpr float kLowered = -1.8f;
  // Per frame, not per second: the hurdle moves as fast as the game draws.
  static constexpr float kStep = 0.1f;
  static constexpr float kExplosionForce = 200.0f;
  static constexpr float kExplosionRadius = 10.0f;
  static constexpr float kExplosionLift = 10.0f;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(bl::Collision& collision) override;

  void DestroyObject();
  void Comp();
  void Fail();
  void Explosion();

  bool dealingWithCatch() const { return iscomp; }
  bl::GameObject* lastCaught() const { return temp; }

 private:
  bl::Rigidbody* rigid = nullptr;
  bool iscomp = false;
  bl::GameObject* temp = nullptr;
};
