#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace bl::ui {

// A tappable control. onClick fires on release over the button after a press on it;
// onPress and onRelease fire on every press and release (pedals, horn), once per pointer.
// A button that is not interactable ignores the pointer (it still shields what lies behind
// it) and draws dimmed. A held button that is hidden or disabled fires onRelease for each
// pointer holding it, so a pedal never stays pressed behind a dialog.
class Button : public Component, public IPointerHandler {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // tinted while pressed; defaults to a Graphic on the object
  glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

  std::vector<std::function<void()>> onClick;
  std::vector<std::function<void()>> onPress;
  std::vector<std::function<void()>> onRelease;
  void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }

  bool pressed() const { return pressCount_ > 0; }
  // Fires onClick as a tap would (for code paths that mean "as if tapped"); nothing when
  // the button is not interactable or not active.
  void Click();

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Graphic* graphic() const;
  void ApplyTint();
  int pressCount_ = 0;
};

}  // namespace bl::ui
