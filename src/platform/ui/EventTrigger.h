#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace bl::ui {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag };

// The pointer-event dispatcher: a list of entries, each an event kind and its callbacks.
class EventTrigger : public Component, public IPointerHandler {
 public:
  struct Entry {
    EventTriggerType eventID;
    std::vector<std::function<void(const PointerEventData&)>> callbacks;
  };
  std::vector<Entry> triggers;

  void Add(EventTriggerType type, std::function<void(const PointerEventData&)> fn);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;

 private:
  void Fire(EventTriggerType type, const PointerEventData& e);
};

}  // namespace bl::ui
