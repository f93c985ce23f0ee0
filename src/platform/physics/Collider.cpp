/*
 * Ties a shape component to the physics system: enabling adds it, disabling or destruction removes
 * it, and a changed trigger flag, centre or dimension unbinds it and marks the bindings dirty.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/ColliderState_impl.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace bl {

Collider::Collider() : state_(std::make_unique<ColliderState>()) {
  state_->owner.collider = this;
}

Collider::~Collider() {
  if (state_->registered) PhysicsSystem::Get().RemoveCollider(*this);
}

void Collider::setIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  ShapeChanged();
}

void Collider::setCenter(const glm::vec3& c) {
  center_ = c;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // Once in the world, the bound body is the answer, null if static; before that the nearest live
  // one is searched for upwards.
  if (state_->registered && state_->inWorld) return state_->body;
  for (GameObject* o = &gameObject(); o; o = o->parentObject())
    if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::ShapeChanged() {
  // Until registered, a change is only stored.
  if (!state_->registered) return;
  PhysicsSystem& ps = PhysicsSystem::Get();
  ps.Unbind(*this);
  ps.MarkBindingsDirty();
}

void Collider::OnEnable() {
  PhysicsSystem::Get().AddCollider(*this);
}

void Collider::OnDisable() {
  PhysicsSystem::Get().RemoveCollider(*this);
}

}  // namespace bl
