#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

namespace bl::ui {
namespace {

// Listeners may add listeners; index so a growing list is safe to walk.
void Fire(std::vector<std::function<void()>>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    auto fn = list[i];
    if (fn) fn();
  }
}

}  // namespace

Graphic* Button::graphic() const {
  return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

void Button::ApplyTint() {
  Graphic* g = graphic();
  if (!g) return;
  if (!interactable)
    g->tint = disabledTint;
  else if (pressed())
    g->tint = pressedTint;
  else
    g->tint = glm::vec4(1.0f);
}

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  Fire(onClick);
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!interactable) return;
  ++pressCount_;
  ApplyTint();
  Fire(onPress);
}

void Button::OnPointerUp(const PointerEventData&) {
  if (pressCount_ == 0) return;  // the press was ignored, or let go when the button hid
  --pressCount_;
  ApplyTint();
  Fire(onRelease);
}

void Button::OnPointerClick(const PointerEventData&) {
  if (!interactable) return;
  Fire(onClick);
}

void Button::OnEnable() {
  ApplyTint();
}

void Button::OnDisable() {
  // A held button that disappears lets go, so a hidden pedal does not stay pressed.
  const int held = pressCount_;
  pressCount_ = 0;
  ApplyTint();
  for (int i = 0; i < held; ++i) Fire(onRelease);
}

void Button::Update() {
  ApplyTint();
}

}  // namespace bl::ui
