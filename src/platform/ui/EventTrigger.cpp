/*
 * Turns each pointer callback into a walk over triggers, calling the callbacks registered for that
 * kind of event.
 */
#include "platform/ui/EventTrigger.h"

namespace bl::ui {

// While firing_ is above zero the entry waits in added_, because growing triggers inside Fire's
// loop could reallocate it and leave the loop's iterators dangling.
void EventTrigger::Add(EventTriggerType type, Callback fn) {
  (firing_ > 0 ? added_ : triggers).push_back(Entry{type, {std::move(fn)}});
}

void EventTrigger::Fire(EventTriggerType type, const PointerEventData& e) {
  ++firing_;
  for (const Entry& entry : triggers) {
    if (entry.eventID != type) continue;
    for (const Callback& fn : entry.callbacks)
      if (fn) fn(e);
  }
  // A callback can cause another event on this trigger, so Fire nests; entries merge only once the
  // outermost loop has finished walking triggers.
  if (--firing_ == 0 && !added_.empty()) {
    for (Entry& entry : added_) triggers.push_back(std::move(entry));
    added_.clear();
  }
}

void EventTrigger::OnPointerDown(const PointerEventData& e) {
  Fire(EventTriggerType::PointerDown, e);
}
void EventTrigger::OnDrag(const PointerEventData& e) {
  Fire(EventTriggerType::Drag, e);
}
void EventTrigger::OnPointerUp(const PointerEventData& e) {
  Fire(EventTriggerType::PointerUp, e);
}
void EventTrigger::OnPointerClick(const PointerEventData& e) {
  Fire(EventTriggerType::PointerClick, e);
}
void EventTrigger::OnPointerEnter(const PointerEventData& e) {
  Fire(EventTriggerType::PointerEnter, e);
}
void EventTrigger::OnPointerExit(const PointerEventData& e) {
  Fire(EventTriggerType::PointerExit, e);
}

}  // namespace bl::ui
