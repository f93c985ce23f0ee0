/*
 * Joins the object's hinge joint to the rigid body of whatever FindWithTag returns for "Enemy"; if
 * the joint, the enemy or its body is missing, it logs which and returns false with the joint
 * unchanged.
 */
#include "world/BalloonTie.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

namespace world {

bool TieToEnemy(bl::GameObject& object) {
  auto* hinge = object.GetComponent<bl::HingeJoint>();
  if (!hinge) {
    bl::LogError(object.name() + " has no hinge joint to tie to the enemy with");
    return false;
  }
  bl::GameObject* enemy = bl::GameObject::FindWithTag("Enemy");
  bl::Rigidbody* body = enemy ? enemy->GetComponent<bl::Rigidbody>() : nullptr;
  if (!body) {
    bl::LogError(object.name() + " found no enemy with a rigid body to tie itself to");
    return false;
  }
  hinge->setConnectedBody(body);
  return true;
}

}  // namespace world
