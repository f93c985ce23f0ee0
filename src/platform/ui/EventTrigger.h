#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace bl::ui {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  Drag
};

// The pointer-event dispatcher: a list of entries, each an event kind and its callbacks,
// called in list order. Entries added by a callback while an event is being dispatched take
// part from the next event on.
class EventTrigger : public Component, public IPointerHandler {
 public:
  using Callback = std::function<void(const PointerEventData&)>;
  struct Entry {
    EventTriggerType eventID;
    std::vector<Callback> callbacks;
  };
  std::vector<Entry> triggers;

  // Appends an entry; entries already present stay.
  void Add(EventTriggerType type, Callback fn);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;

 private:
  void Fire(EventTriggerType type, const PointerEventData& e);
  int firing_ = 0;
  std::vector<Entry> added_;  // held back while firing
};

}  // namespace bl::ui
