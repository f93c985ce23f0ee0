#include "platform/app/RewardedVideoCard.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/services/RewardedVideo.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bl::app {
namespace {

// The card borrows the game's "panel" and "close" pictures by name; the panel's rounded
// corners span this many of its pixels.
constexpr float kPanelBorder = 40.0f;

GameObject* Child(GameObject* parent, const std::string& name) {
  auto* o = GameObject::Create(name, parent);
  o->AddComponent<ui::RectTransform>();
  return o;
}

ui::Text& Label(GameObject* parent, const std::string& name, const std::string& text, float size,
                glm::vec2 anchor, glm::vec2 pos, glm::vec2 box) {
  auto* o = Child(parent, name);
  o->GetComponent<ui::RectTransform>()->Place(anchor, pos, box);
  auto& t = o->AddComponent<ui::Text>();
  t.text = text;
  t.fontSize = size;
  t.bold = true;
  return t;
}

}  // namespace

void RewardedVideoCard::Build() {
  card_ = GameObject::Create("RewardedVideoCard");
  if (!card_) return;
  card_->AddComponent<ui::Canvas>().sortingOrder = 10000;
  auto& rt = card_->AddComponent<ui::RectTransform>();
  rt.Stretch();
  // The backdrop takes every press, so the game under the card cannot be touched.
  auto* backdrop = Child(card_, "AdBackdrop");
  backdrop->GetComponent<ui::RectTransform>()->Stretch();
  backdrop->AddComponent<ui::Image>().color = {0.05f, 0.07f, 0.12f, 0.97f};
  backdrop->AddComponent<ui::Button>();

  auto* panel = Child(card_, "AdPanel");
  panel->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {1100, 640});
  auto& pi = panel->AddComponent<ui::Image>();
  pi.SetSprite("panel");
  pi.sliced = true;
  pi.sliceBorder = glm::vec4(kPanelBorder);
  pi.color = {0.13f, 0.45f, 0.85f, 1.0f};
  pi.raycastTarget = false;

  auto& tag = Label(card_, "AdTag", "ADVERTISEMENT", 34, {0.0f, 1.0f}, {200, -50}, {360, 60});
  tag.color = {1.0f, 0.8f, 0.2f, 1.0f};
  Label(panel, "AdTitle", "BUSLINE", 120, {0.5f, 0.5f}, {0, 150}, {1000, 150});
  Label(panel, "AdLine", "Drive every route in town. Collect them all!", 44, {0.5f, 0.5f}, {0, 20},
        {1000, 80});
  auto& count = Label(panel, "AdCountdown", "", 52, {0.5f, 0.5f}, {0, -170}, {1000, 80});
  count.color = {1.0f, 0.95f, 0.7f, 1.0f};
  count.outline = true;

  auto* close = Child(card_, "AdCloseButton");
  close->GetComponent<ui::RectTransform>()->Place({1.0f, 1.0f}, {-90, -90}, {130, 130});
  auto& ci = close->AddComponent<ui::Image>();
  ci.SetSprite("close");
  ci.color = {1, 1, 1, 0.95f};
  close->AddComponent<ui::Button>().AddListener([] { RewardedVideo::Close(); });
}

void RewardedVideoCard::Refresh() {
  GameObject* t = GameObject::FindPath("RewardedVideoCard/AdCountdown");
  if (!t) return;
  const int left = static_cast<int>(std::ceil(RewardedVideo::SecondsLeft()));
  t->GetComponent<ui::Text>()->text =
      left > 0 ? "Reward in " + std::to_string(left) + " s   (close to skip)" : "Reward earned";
}

void RewardedVideoCard::BeginFrame() {
  RewardedVideo::Tick(Time::unscaledDeltaTime());
  const bool showing = RewardedVideo::IsShowing();
  if (showing && !card_) Build();
  if (!showing && card_) {
    Destroy(card_);
    card_ = nullptr;
  }
  if (card_) Refresh();
}

void RewardedVideoCard::SceneUnloading() {
  // A video belongs to the scene that asked for it: one still playing would cover the next
  // scene and answer a caller that is gone.
  RewardedVideo::Cancel();
  card_ = nullptr;  // goes with the scene
}

}  // namespace bl::app
