/*
 * Draws the cover picture with its title and waits for a tap. The drawing is made of flat UI
 * shapes under one object, and a full-size invisible button lies beside it on the same canvas.
 * BGScript gets the picture, its background image and the button, and its Tap runs on a press.
 * Shapes are added from back to front, background first and title last.
 */
#include "content/menus/MainMenuCover.h"

#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "frontend/BGScript.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using bl::GameObject;
using namespace level_ui;

namespace menus {

namespace {

const glm::vec4 kDusk{0.10f, 0.10f, 0.24f, 1.0f};
const glm::vec4 kSunset{0.95f, 0.52f, 0.26f, 1.0f};
const glm::vec4 kRoad{0.16f, 0.16f, 0.19f, 1.0f};
const glm::vec4 kBusYellow{0.98f, 0.76f, 0.12f, 1.0f};
const glm::vec4 kGlass{0.16f, 0.22f, 0.34f, 1.0f};

// For decoration that must not catch presses; without a sprite name it gives a plain rectangle.
void Rect(const char* name, GameObject* parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
          glm::vec4 colour, const char* sprite = "") {
  MakeImage(name, parent, anchor, at, size, colour, sprite).raycastTarget = false;
}

// A bus seen from the side, drawn with the UI's own shapes.
void BusPicture(GameObject* parent) {
  // The parts are placed relative to this object, so moving it moves the whole bus.
  GameObject* bus = &MakeRect("CoverBus", parent, kCentre, {0, -150}, {900, 300}).gameObject();
  Rect("Body", bus, kCentre, {0, 20}, {900, 250}, kBusYellow, "panel");
  Rect("Stripe", bus, kCentre, {0, -40}, {900, 34}, {0.12f, 0.36f, 0.72f, 1});
  // Six windows from x = -330 to 270. The last one ends at 318, clear of the door, which starts at
  // 365.
  for (int i = 0; i < 6; ++i)
    Rect("Window", bus, kCentre, {-330.0f + 120.0f * static_cast<float>(i), 70}, {96, 84}, kGlass,
         "panel");
  Rect("Door", bus, kCentre, {400, 10}, {70, 190}, kGlass, "panel");
  // The hub is made after its wheel so that it lies on top.
  for (float x : {-280.0f, 280.0f}) {
    Rect("Wheel", bus, kCentre, {x, -115}, {130, 130}, {0.06f, 0.06f, 0.07f, 1}, "circle");
    Rect("Hub", bus, kCentre, {x, -115}, {54, 54}, {0.7f, 0.7f, 0.72f, 1}, "circle");
  }
}

}  // namespace

void BuildMainMenuCover() {
  GameObject* canvas = MakeCanvas("CoverUI", 50);
  auto& script = canvas->AddComponent<BGScript>();

  auto& bg = MakeStretched("BG", canvas);
  GameObject* picture = &bg.gameObject();
  script.Bg = &AddImage(*picture, kDusk);
  script.Bg->raycastTarget = true;
  Rect("Sun", picture, kCentre, {0, -60}, {760, 760}, kSunset, "circle");
  Rect("Horizon", picture, kBottomCentre, {0, 170}, {6000, 340}, {0.22f, 0.16f, 0.26f, 1});
  Rect("Road", picture, kBottomCentre, {0, 110}, {6000, 120}, kRoad);
  // 25 dashes from -2640 to 2640; at 110 long with a step of 220, the gaps are as long as the
  // dashes.
  for (int i = -12; i <= 12; ++i)
    Rect("Dash", picture, kBottomCentre, {static_cast<float>(i) * 220.0f, 110}, {110, 12},
         {0.95f, 0.9f, 0.7f, 1});
  BusPicture(picture);
  auto& title = MakeText("CoverTitle", picture, kTopCentre, {0, -190}, {1400, 260}, "BUSLINE",
                         230.0f, kAccent);
  title.wrap = false;
  title.raycastTarget = false;

  // The tap button lies over the whole picture.
  auto& tap = MakeStretched("btn", canvas);
  GameObject* btn = &tap.gameObject();
  // Fully transparent, but a button needs an image that accepts presses to be tapped at all.
  AddImage(*btn, glm::vec4(0.0f)).raycastTarget = true;
  // The reference stays valid because the script sits on the canvas that also holds this button.
  btn->AddComponent<bl::ui::Button>().AddListener([&script] { script.Tap(); });
  auto& hint = MakeText("TapText", btn, kBottomCentre, {0, 110}, {1200, 90}, "TAP TO CONTINUE",
                        64.0f, kText);
  hint.raycastTarget = false;
  hint.wrap = false;

  // Picture and button are separate children of the canvas, so the script can switch one without
  // the other; the hint goes with the button, the title with the picture.
  script.BG = picture;
  script.btn = btn;
}

}  // namespace menus
