#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
class Transform;
}  // namespace bl

// A breakable object: when the ground or a target car enters its volume, its parts come
// loose and fall as bodies of their own.
class kineticScript : public bl::Behaviour {
 public:
  bl::GameObject* controllert = nullptr;
  std::vector<bl::Transform*> childs;
  // Mass each loose part gets.
  float partMass = 8.0f;

  void OnTriggerEnter(bl::Collider& other) override;

  bool broken() const { return broken_; }

 private:
  void Loosen(bl::Transform& part, bool bodyFirst);

  bool broken_ = false;
};
