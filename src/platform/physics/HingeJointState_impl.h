#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace bl {

class Rigidbody;

struct HingeJointState {
  std::unique_ptr<btHingeConstraint> constraint;
  Rigidbody* madeWith = nullptr;  // the connected body the constraint was made for
  bool dirty = true;
};

}  // namespace bl
