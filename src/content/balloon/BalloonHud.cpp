/*
 * Turns the shared level UI into the one for balloon play. BuildBalloonHud first strips the
 * steering controls from the screen and the pause dialog, then lays down a see-through look pad,
 * the crosshair, the hint and the fire button. The pad's look script is given the player's body
 * and head to turn, and the button calls the fire script, which holds both the gun and the
 * launcher. The player must be built before this runs, since his root and head are dereferenced
 * here.
 */
#include "content/balloon/BalloonHud.h"

#include <string>

#include "content/balloon/BalloonPlayer.h"
#include "content/ui/LevelUi.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "controls/FirstPersonFire.h"
#include "controls/FirstPersonLook.h"
#include "gameplay/PauseMenuScript.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace balloon {

namespace {

using bl::GameObject;
using namespace level_ui;

// Tries the transform's own lookup first, then walks the whole hierarchy and keeps the first
// match, leaving out the root itself. A null root or an unknown name gives null, so callers test
// the result.
GameObject* Below(GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  bl::Transform* t = root->transform().Find(name);
  if (t) return &t->gameObject();
  GameObject* found = nullptr;
  bl::ForEachInHierarchy(*root, [&](GameObject& o) {
    if (!found && o.name() == name && &o != root) found = &o;
    return !found;
  });
  return found;
}

void SetText(GameObject* dialog, const std::string& name, const std::string& text) {
  if (GameObject* o = Below(dialog, name))
    if (auto* label = o->GetComponent<bl::ui::Text>()) label->text = text;
}

// Balloon mode has nothing to steer: the steering controls and the start-engine button go,
// and so do the steering options of the pause dialog.
void RemoveDriving(LevelUi& ui) {
  for (GameObject* o : {ui.leftButton, ui.rightButton, ui.steering, ui.startEngin})
    if (o) o->SetActive(false);
  if (PauseMenuScript* menu = ui.pauseMenu) {
    // The menu's own references are cleared as well, so that it holds no pointer to a control this
    // mode has hidden.
    menu->startEngin = nullptr;
    menu->Steering = nullptr;
    menu->LeftButton = nullptr;
    menu->RightButton = nullptr;
  }
  for (const char* name :
       {"ControlsCaption", "ButtonsOptionClicked", "SteeringOptionClicked", "TiltOptionClicked"})
    if (GameObject* o = Below(ui.pauseDialog, name)) o->SetActive(false);
  // Where the steering options were, how this mode is played.
  if (GameObject* panel = Below(ui.pauseDialog, "Panel")) {
    MakeText("HowToPlayCaption", panel, kBottomCentre, {0.0f, 330.0f}, {1200.0f, 60.0f},
             "HOW TO PLAY", kCaptionSize, kTextDim);
    MakeText("HowToPlay", panel, kBottomCentre, {0.0f, 190.0f}, {1240.0f, 200.0f},
             "Drag the screen to aim (arrow keys, WASD or the stick work too). Tap FIRE "
             "(Space, controller A) to shoot a balloon onto the burglar.",
             kBodySize);
  }
  SetText(ui.gameCompleteDialog, "Message", "Up, up and away! The burglar is caught.");
  SetText(ui.gameFailDialog, "Message", "Watch a short video for 50 more seconds");
}

GameObject* BuildCrosshair(GameObject* hud) {
  auto& ring = MakeImage("Crosshair", hud, kCentre, {0.0f, 0.0f}, {64.0f, 64.0f},
                         {1.0f, 1.0f, 1.0f, 0.9f}, "ring");
  // The ring and its dot lie over the middle of the look pad; as raycast targets they would take
  // the drags that start there.
  ring.raycastTarget = false;
  GameObject* c = &ring.gameObject();
  auto& dot = MakeImage("Dot", c, kCentre, {0.0f, 0.0f}, {14.0f, 14.0f}, {1.0f, 0.25f, 0.25f, 1.0f},
                        "circle");
  dot.raycastTarget = false;
  return c;
}

GameObject* BuildHint(GameObject* hud) {
  auto& board =
      MakeImage("handPNG", hud, kTopCentre, {0.0f, -250.0f}, {980.0f, 120.0f}, kHudBoard, "panel");
  board.raycastTarget = false;
  GameObject* b = &board.gameObject();
  // A pointing hand: a finger over a fist, pointing up at the sky the balloons go to.
  auto& fist =
      MakeImage("Fist", b, {0.0f, 0.5f}, {80.0f, -12.0f}, {56.0f, 50.0f}, kAccent, "panel");
  fist.raycastTarget = false;
  auto& finger =
      MakeImage("Finger", b, {0.0f, 0.5f}, {70.0f, 28.0f}, {18.0f, 44.0f}, kAccent, "panel");
  finger.raycastTarget = false;
  auto& text = MakeText("Caption", b, kCentre, {50.0f, 0.0f}, {860.0f, 110.0f},
                        "Shoot the balloons onto him!", kCaptionSize + 8.0f);
  text.raycastTarget = false;
  return b;
}

}  // namespace

Hud BuildBalloonHud(LevelUi& ui, const Player& player) {
  RemoveDriving(ui);
  Hud hud;

  // Under every other control, so that the buttons take their own touches.
  GameObject* pad = &MakeStretched("LookPad", ui.hud).gameObject();
  // Fully transparent: it draws nothing but gives the pad a graphic for touches to hit.
  AddImage(*pad, glm::vec4(0.0f));
  pad->transform().SetSiblingIndex(0);
  hud.lookPad = pad;
  hud.look = &pad->AddComponent<FirstPersonLook>();
  hud.look->body = &player.root->transform();
  hud.look->head = &player.head->transform();

  hud.crosshair = BuildCrosshair(ui.hud);
  hud.hint = BuildHint(ui.hud);

  hud.trigger = &player.root->AddComponent<FirstPersonFire>();
  hud.trigger->gun = player.gun;
  hud.trigger->launcher = player.launcher;
  // The button's callback copies this pointer instead of referring to `hud`, a local that ends
  // with the function. The component belongs to the player's root, which must outlive the button.
  FirstPersonFire* trigger = hud.trigger;
  auto& fire = MakeButton("Fire", ui.hud, kBottomRight, {-230.0f, 230.0f}, {280.0f, 280.0f}, kLeave,
                          "FIRE", [trigger] { trigger->Fire(); });
  hud.fireButton = &fire.gameObject();

  // Replaces the list instead of adding to it, so the driving buttons drop out. The hint is left
  // out because the levels' hint volumes hide it on their own.
  ui.gameButtons = {ui.pauseButton, hud.lookPad, hud.crosshair, hud.fireButton};
  return hud;
}

}  // namespace balloon
