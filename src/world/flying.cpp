#include "world/flying.h"

#include "platform/core/GameObject.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "world/BalloonTie.h"

namespace {
constexpr float kRise = 2.0f;  // units a second of game time
}

void flying::Awake() {
  (void)life;  // scene data nothing reads
  cube = GetComponent<bl::Rigidbody>();
  if (cube) {
    cube->setMass(5.0f);
    cube->setDrag(0.0f);
    cube->setIsKinematic(false);
  }
  world::TieToEnemy(gameObject());
  if (cube) cube->AddForce({0.0f, force * bl::Time::deltaTime(), 0.0f}, bl::ForceMode::Force);
}

void flying::Update() {
  // The climb is the balloon's whole motion: what the joint did to it last frame is dropped,
  // so every frame's climb pulls the enemy along instead of being soaked up by the balloon.
  if (cube && !cube->isKinematic()) cube->setVelocity(glm::vec3(0.0f));
  transform().Translate({0.0f, kRise * bl::Time::deltaTime(), 0.0f}, bl::Space::Self);
}
