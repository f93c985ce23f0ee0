/*
 * Reports a component's enabled changes to its scene, and its destruction to the scheduler.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Scheduler.h"

namespace bl {

Component::~Component() {
  Scheduler::DropOwner(this);
}

Transform& Component::transform() const {
  return gameObject_->transform();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before attachment only the flag is stored; the scene reads it when it wakes the component.
  if (gameObject_) gameObject_->scene().OnComponentEnabledChanged(*this);
}

bool Component::HandleMessage(std::string_view, const MessageArg&) {
  return false;
}

}  // namespace bl
