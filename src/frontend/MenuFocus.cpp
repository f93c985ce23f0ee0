/*
 * Lets keys work a menu made for touch. Update turns arrow keys into Move, and Return or the Jump
 * axis into Press, then has PlaceHighlight draw the ring once keys have been used. Each step
 * gathers the reachable buttons afresh and looks focused_ up among them, so a button that was
 * hidden, disabled or destroyed is noticed before it is used.
 */
#include "frontend/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAutomation.h"

namespace {

struct Target {
  bl::GameObject* object;
  glm::vec2 at;
};

// Every button a finger could press right now, where the press would land, in hierarchy order.
std::vector<Target> Reachable() {
  std::vector<Target> out;
  for (bl::ui::Button* b : bl::GameObject::FindObjectsOfType<bl::ui::Button>()) {
    if (!b->enabled() || !b->interactable) continue;
    glm::vec2 at;
    std::string why;
    if (bl::ui::UiAutomation::Reachable(b->gameObject(), &at, &why))
      out.push_back({&b->gameObject(), at});
  }
  return out;
}

// The result points into the given vector, so it is valid only as long as that vector lives.
const Target* Find(const std::vector<Target>& all, const bl::GameObject* o) {
  for (const Target& t : all)
    if (t.object == o) return &t;
  return nullptr;
}

}  // namespace

bl::ui::Button* MenuFocus::focused() const {
  if (!focused_) return nullptr;
  const std::vector<Target> all = Reachable();
  // focused_ is compared as a bare address first and used only after a match, so a pointer to an
  // object that has gone is not followed.
  return Find(all, focused_) ? focused_->GetComponent<bl::ui::Button>() : nullptr;
}

void MenuFocus::Update() {
  using bl::Input;
  using bl::Key;
  // Only look for buttons when a key asks, or to follow a focus that may have gone.
  if (Input::GetKeyDown(Key::Up)) Move(0, 1);
  if (Input::GetKeyDown(Key::Down)) Move(0, -1);
  if (Input::GetKeyDown(Key::Left)) Move(-1, 0);
  if (Input::GetKeyDown(Key::Right)) Move(1, 0);
  const bool jump = Input::GetAxis("Jump") > 0.5f;
  // Jump is an axis that stays up while held, so only its rise counts; otherwise holding it would
  // press the button every frame.
  const bool press = Input::GetKeyDown(Key::Return) || (jump && !jumpHeld_);
  jumpHeld_ = jump;
  if (press) Press();
  if (Input::GetKeyDown(Key::Escape) && onBack) onBack();
  if (shown_) PlaceHighlight();
}

void MenuFocus::Move(float dx, float dy) {
  shown_ = true;
  const std::vector<Target> all = Reachable();
  if (all.empty()) return;
  const Target* from = Find(all, focused_);
  // With no usable focus, the first arrow press only lands on the first button and does not step
  // past it.
  if (!from) {
    focused_ = all.front().object;
    return;
  }
  const glm::vec2 dir{dx, dy};
  const Target* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Target& t : all) {
    if (t.object == from->object) continue;
    const glm::vec2 d = t.at - from->at;
    const float along = glm::dot(d, dir);
    // Drops buttons that lie behind, or level to within one unit, in the direction asked.
    if (along <= 1.0f) continue;
    // Straight ahead beats a shorter step to the side.
    const float across = std::abs(d.x * dir.y - d.y * dir.x);
    // Sideways distance weighs 2.5 times. Going right, a button 100 ahead and 10 aside scores 125
    // and beats one 60 ahead and 40 aside, which scores 160.
    const float score = along + 2.5f * across;
    // The strict comparison keeps the earlier button in hierarchy order when scores tie.
    if (score < bestScore) {
      bestScore = score;
      best = &t;
    }
  }
  // With nothing in that direction the focus stays put; it does not wrap round.
  if (best) focused_ = best->object;
}

void MenuFocus::Press() {
  const std::vector<Target> all = Reachable();
  const Target* at = Find(all, focused_);
  if (!at) {
    // A screen with one thing to press (the cover) takes the key at once.
    if (all.size() == 1) {
      if (auto* b = all.front().object->GetComponent<bl::ui::Button>()) b->Click();
      return;
    }
    // With several buttons and no focus, the press only shows where the focus is; a second press
    // clicks.
    shown_ = true;
    if (!all.empty()) focused_ = all.front().object;
    return;
  }
  if (auto* b = at->object->GetComponent<bl::ui::Button>()) b->Click();
}

void MenuFocus::PlaceHighlight() {
  if (!highlight) return;
  const std::vector<Target> all = Reachable();
  if (!Find(all, focused_)) {
    // shown_ stays true, so the next arrow or press picks a new focus and the ring returns.
    focused_ = nullptr;
    highlight->SetActive(false);
    return;
  }
  auto* target = focused_->GetComponent<bl::ui::RectTransform>();
  auto* ring = highlight->GetComponent<bl::ui::RectTransform>();
  if (!target || !ring) return;
  const auto corners = target->GetWorldCorners();
  // Starting from the opposite extremes lets the first corner replace both. lowest() is needed
  // because min() of a float is the smallest positive value.
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const glm::vec3& c : corners) {
    lo = glm::min(lo, glm::vec2(c));
    hi = glm::max(hi, glm::vec2(c));
  }
  constexpr float kMargin = 14.0f;
  // With anchors and pivot at the bottom left, the position is the ring's lower left corner. A
  // button from (100, 50) to (300, 110) gets a ring at (86, 36) of size 228 by 88.
  ring->anchorMin = ring->anchorMax = {0.0f, 0.0f};
  ring->pivot = {0.0f, 0.0f};
  ring->anchoredPosition = lo - glm::vec2(kMargin);
  ring->sizeDelta = hi - lo + glm::vec2(2.0f * kMargin);
  highlight->SetActive(true);
}
