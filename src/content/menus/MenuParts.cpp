/*
 * Builds the pieces that menu screens put together: click sound, focus ring, background, header
 * and wait card. Each function creates its objects, sets which of them take presses, and returns
 * the one a caller may need later. The ring and the wait card start hidden and wait for other code
 * to show them.
 */
#include "content/menus/MenuParts.h"

#include "content/art/ClipNames.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "frontend/MenuFocus.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using bl::GameObject;
using namespace level_ui;

namespace menus {

GameObject* AddClickSound() {
  GameObject* o = GameObject::Create("buttonclick");
  auto& source = o->AddComponent<bl::AudioSource>();
  source.clip = art::clips::kClick;
  // Silent until something plays it.
  source.playOnAwake = false;
  return o;
}

// onBack may be empty; the main menu passes nullptr because its controller reads the key.
MenuFocus& AddMenuFocus(std::function<void()> onBack) {
  GameObject* canvas = MakeCanvas("FocusUI", 100);
  // The inner line is a child of this image, so it moves and hides with it.
  auto& ring =
      MakeImage("highlight", canvas, kBottomLeft, {0, 0}, {10, 10}, kAccent, "panel-outline");
  ring.raycastTarget = false;
  // A second line inside the first: one reads too thin on a phone at arm's length.
  auto& inner = MakeStretched("FocusRingInner", &ring.gameObject(), 5.0f);
  AddImage(inner.gameObject(), kAccent, "panel-outline").raycastTarget = false;
  ring.gameObject().SetActive(false);
  auto& focus = canvas->AddComponent<MenuFocus>();
  focus.highlight = &ring.gameObject();
  focus.onBack = std::move(onBack);
  return focus;
}

GameObject* AddScreenBackground(GameObject* canvas, glm::vec4 top) {
  auto& rt = MakeStretched("Background", canvas);
  // Takes presses, so those that miss a button stop here instead of reaching something behind.
  AddImage(rt.gameObject(), top).raycastTarget = true;
  return &rt.gameObject();
}

GameObject* AddHeader(GameObject* canvas, const std::string& title, const std::string& backName,
                      std::function<void()> onBack) {
  // Far wider than kSafeWidth, so the strip still reaches both edges on wide phones.
  auto& strip = MakeImage("Header", canvas, kTopCentre, {0, -80}, {4000, 160}, kHudBoard);
  strip.raycastTarget = false;
  // The title gets 1400 - 400 = 1000 units, which leaves 200 free at each side; the back button is
  // centred in the left one, at -600.
  MakeText("HeaderTitle", canvas, kTopCentre, {0, -80}, {kSafeWidth - 400, 140}, title, 64.0f,
           kAccent)
      .wrap = false;
  MakeButton(backName, canvas, kTopCentre, {-kSafeWidth * 0.5f + 100, -80},
             glm::vec2(kRoundButton * 0.8f), kLeave, "", std::move(onBack), "arrow-left");
  return &strip.gameObject();
}

GameObject* AddWaitCard(const std::string& name, GameObject* canvas, const std::string& text,
                        glm::vec4 colour) {
  // A banner over the foot of the screen; it lets presses through, so a second level can
  // still be picked while the first one loads.
  auto& image = MakeImage(name, canvas, kBottomCentre, {0, 110}, {4000, 190}, colour);
  image.raycastTarget = false;
  GameObject* card = &image.gameObject();
  MakeText("Caption", card, kCentre, {0, 0}, {kSafeWidth, 150}, text, 80.0f, kText).raycastTarget =
      false;
  // Hidden together with its caption; the caller activates the returned card when the wait begins.
  card->SetActive(false);
  return card;
}

}  // namespace menus
