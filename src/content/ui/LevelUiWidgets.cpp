/*
 * Creates the basic UI objects that the level screens are assembled from. MakeRect and
 * MakeStretched create an object with a rectangle, AddImage and MakeText give it something to
 * draw, and MakeButton and MakePanel combine these into larger pieces. The helpers return
 * references or pointers into the new objects, so a caller can adjust the defaults after the call.
 * The child names given here ("Icon", "Caption", "Title") are what other code uses to find the
 * parts again.
 */
#include "content/ui/LevelUiWidgets.h"

#include <algorithm>
#include <cmath>

#include "content/art/SpriteFactory.h"
#include "content/ui/LevelUiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using bl::GameObject;
namespace ui = bl::ui;

namespace level_ui {

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject* o = GameObject::Create(name);
  o->AddComponent<ui::Canvas>().sortingOrder = sortingOrder;
  o->AddComponent<ui::RectTransform>().Stretch();
  return o;
}

ui::RectTransform& MakeRect(const std::string& name, GameObject* parent, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size) {
  GameObject* o = GameObject::Create(name, parent);
  auto& rt = o->AddComponent<ui::RectTransform>();
  rt.Place(anchor, position, size);
  return rt;
}

// One inset serves all four sides, so the rectangle stays centred in its parent and follows the
// parent's size.
ui::RectTransform& MakeStretched(const std::string& name, GameObject* parent, float inset) {
  GameObject* o = GameObject::Create(name, parent);
  auto& rt = o->AddComponent<ui::RectTransform>();
  rt.Stretch(inset, inset, inset, inset);
  return rt;
}

ui::Image& AddImage(GameObject& object, glm::vec4 color, std::string_view sprite) {
  auto& image = object.AddComponent<ui::Image>();
  image.color = color;
  // An empty or unregistered sprite name leaves a plain coloured image without any error. The
  // check happens once, so sprites must be registered before the UI that uses them is built.
  if (!sprite.empty() && bl::Sprites::Exists(sprite)) {
    image.SetSprite(sprite);
    // The rounded panels keep their corners at any size.
    if (sprite.starts_with("panel")) {
      // The prefix test covers "panel-outline" as well as "panel"; any new sprite whose name
      // starts this way is sliced with the same border.
      image.sliced = true;
      image.sliceBorder = glm::vec4(art::SpriteFactory::kPanelBorder);
      image.sliceScale = kCornerScale;
    }
  }
  return image;
}

ui::Image& MakeImage(const std::string& name, GameObject* parent, glm::vec2 anchor,
                     glm::vec2 position, glm::vec2 size, glm::vec4 color, std::string_view sprite) {
  auto& rt = MakeRect(name, parent, anchor, position, size);
  return AddImage(rt.gameObject(), color, sprite);
}

ui::Text& MakeText(const std::string& name, GameObject* parent, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, const std::string& text, float fontSize,
                   glm::vec4 color) {
  auto& rt = MakeRect(name, parent, anchor, position, size);
  auto& label = rt.gameObject().AddComponent<ui::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.bold = true;
  label.outline = true;
  label.outlineWidth = 3.0f;
  return label;
}

ui::Button& MakeButton(const std::string& name, GameObject* parent, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size, glm::vec4 color,
                       const std::string& caption, std::function<void()> onClick,
                       std::string_view icon) {
  auto& rt = MakeRect(name, parent, anchor, position, size);
  GameObject* o = &rt.gameObject();
  // Square buttons are round; wider ones are rounded panels.
  const bool round = std::abs(size.x - size.y) < 1.0f;
  auto& background = AddImage(*o, color, round ? "circle" : "panel");
  auto& button = o->AddComponent<ui::Button>();
  // The background is the button's graphic and its only touch target: the icon and caption laid
  // over it have raycasts turned off so that they don't take the press.
  button.targetGraphic = &background;
  if (onClick) button.AddListener(std::move(onClick));
  // The icon is half the button's height when alone and 0.42 of it beside a caption: 80 or 67.2 on
  // a button 160 high.
  const float side = size.y * (caption.empty() ? 0.5f : 0.42f);
  if (!icon.empty()) {
    // Alone, the icon sits in the middle; with a caption, at the left end.
    const glm::vec2 anchor = caption.empty() ? glm::vec2(0.5f) : glm::vec2(0.0f, 0.5f);
    const glm::vec2 at = caption.empty() ? glm::vec2(0.0f) : glm::vec2(size.y * 0.5f, 0.0f);
    auto& glyph = MakeImage("Icon", o, anchor, at, {side, side}, kText, icon);
    glyph.raycastTarget = false;
    glyph.preserveAspect = true;
  }
  if (!caption.empty()) {
    // The caption is centred in what the icon leaves free.
    const float left = icon.empty() ? 24.0f : size.y * 0.5f + side * 0.5f + 12.0f;
    const float right = 24.0f;
    auto& label = MakeText("Caption", o, {0.5f, 0.5f}, {(left - right) * 0.5f, 0.0f},
                           {size.x - left - right, size.y}, caption,
                           std::min(kButtonTextSize, size.y * 0.36f));
    label.raycastTarget = false;
    label.wrap = false;
  }
  return button;
}

// Stays a raycast target on purpose: with that turned off, touches beside the panel would reach
// the controls behind the dialog.
GameObject* MakeBackdrop(GameObject* parent) {
  auto& rt = MakeStretched("Backdrop", parent);
  AddImage(rt.gameObject(), kBackdrop).raycastTarget = true;
  return &rt.gameObject();
}

// The strip's centre lies half its height below the top edge, so it sits flush with the panel's
// top. Content placed from the centre must stay below size.y / 2 - 150, which is 280 for a panel
// 860 high.
GameObject* MakePanel(const std::string& name, GameObject* parent, glm::vec2 size,
                      const std::string& title, glm::vec4 titleColor) {
  auto& panel = MakeImage(name, parent, {0.5f, 0.5f}, {0.0f, 0.0f}, size, kPanel, "panel");
  GameObject* p = &panel.gameObject();
  constexpr float kStrip = 150.0f;
  MakeImage("TitleStrip", p, {0.5f, 1.0f}, {0.0f, -kStrip * 0.5f}, {size.x, kStrip}, titleColor,
            "panel")
      .raycastTarget = false;
  MakeText("Title", p, {0.5f, 1.0f}, {0.0f, -kStrip * 0.5f}, {size.x - 60.0f, kStrip}, title,
           kTitleSize);
  return p;
}

}  // namespace level_ui
