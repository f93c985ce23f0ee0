/*
 * Builds the "MainMenu" scene and registers it: the backdrop with its camera, a canvas of buttons
 * and dialogs, the cover and the focus ring. The buttons sit in two groups, the opening row and
 * the mode cards; the handlers swap the groups and send the camera to the matching mount. What a
 * press means beyond that is mostly left to the MainMenuScriptNew component on the canvas, which
 * also receives the button root and both dialogs. The handlers keep pointers and references into
 * the scene, so they hold good only while its objects live.
 */
#include <string>

#include "camera/MenuCamControl.h"
#include "content/menus/MainMenuBackdrop.h"
#include "content/menus/MainMenuCover.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuScenes.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "frontend/MainMenuAnimationScript.h"
#include "frontend/MainMenuScriptNew.h"
#include "gameplay/GameplayLookup.h"
#include "gameplay/LevelUiPopIn.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using bl::GameObject;
using namespace level_ui;

namespace menus {

namespace {

// Seconds between a press on FREE DRIVE and the delayed call that acts on it; the camera has this
// long to glide.
constexpr float kFreeGlide = 0.7f;

// One card of the mode screen. The texts are plain pointers to string literals, so the table owns
// nothing.
struct ModeCard {
  // Passed to ModeSelected, and also the suffix of the card's object name.
  int mode;
  const char* caption;
  const char* line;
  const char* icon;
  glm::vec4 colour;
};

constexpr ModeCard kModes[] = {
    {1, "CAREER", "Stops, passengers, the clock", "steering-wheel", {0.16f, 0.56f, 0.86f, 1}},
    {2, "DESTRUCTION", "Catch the target cars", "hazard", {0.86f, 0.33f, 0.20f, 1}},
    {3, "BALLOON", "Tie balloons to the enemy", "circle", {0.62f, 0.34f, 0.86f, 1}},
};

// An empty stretched object that serves as a switch: turning it off hides everything built under
// it.
GameObject* Group(const std::string& name, GameObject* parent) {
  return &MakeStretched(name, parent).gameObject();
}

// Makes the four decorations and hands each to its field in anim, which is why the component must
// exist before this runs.
void Decor(MainMenuAnimationScript& anim, GameObject* canvas) {
  struct Piece {
    const char* sprite;
    glm::vec2 anchor;
    glm::vec2 at;
    glm::vec4 colour;
  };
  const Piece pieces[] = {{"star", kTopCentre, {-470, -170}, kAccent},
                          {"star", kTopCentre, {470, -170}, kAccent},
                          {"steering-wheel", kBottomCentre, {-600, 150}, {1, 1, 1, 0.85f}},
                          {"coin", kBottomCentre, {600, 150}, kAccent}};
  // Pairs by index with pieces. Another picture needs an entry in both arrays and a higher loop
  // count.
  GameObject** fields[] = {&anim.img1, &anim.img2, &anim.img3, &anim.img4};
  for (int i = 0; i < 4; ++i) {
    auto& image = MakeImage("img" + std::to_string(i + 1), canvas, pieces[i].anchor, pieces[i].at,
                            {130, 130}, pieces[i].colour, pieces[i].sprite);
    // The pictures must not catch presses meant for the buttons.
    image.raycastTarget = false;
    image.preserveAspect = true;
    image.gameObject().AddComponent<LevelUiPopIn>().duration = 0.35f;
    // Starts hidden; the pointer stored in anim is the way to switch it on.
    image.gameObject().SetActive(false);
    *fields[i] = &image.gameObject();
  }
}

// Returns the panel, not the whole dialog, so callers can place their buttons relative to the
// panel. The dialog with its backdrop is reached through the panel's parentObject().
GameObject* Dialog(const std::string& name, GameObject* canvas, const std::string& title,
                   const std::string& body, glm::vec4 titleColour) {
  GameObject* dialog = Group(name, canvas);
  MakeBackdrop(dialog);
  GameObject* panel = MakePanel("Panel", dialog, {1000, 560}, title, titleColour);
  panel->AddComponent<LevelUiPopIn>();
  MakeText("Body", panel, kCentre, {0, 40}, {860, 200}, body, kBodySize, kTextDim);
  return panel;
}

bool Build(bl::Scene&) {
  // The button handlers copy mounts and glide, because the locals of Build are gone by the time a
  // button is pressed.
  const MenuMounts mounts = BuildMainMenuBackdrop();
  auto* glide = mounts.camera->GetComponent<MenuCamControl>();
  AddClickSound();

  GameObject* canvas = MakeCanvas("MainMenuUI", 0);
  auto& menu = canvas->AddComponent<MainMenuScriptNew>();
  auto& anim = canvas->AddComponent<MainMenuAnimationScript>();

  MakeText("Title", canvas, kTopCentre, {0, -170}, {800, 200}, "BUSLINE", 170.0f, kAccent).wrap =
      false;
  MakeText("Subtitle", canvas, kTopCentre, {0, -290}, {900, 70}, "CITY BUS DRIVING", 50.0f, kText)
      .wrap = false;
  Decor(anim, canvas);

  GameObject* buttons = Group("MainMenuButtons", canvas);
  GameObject* row = Group("MenuRow", buttons);
  GameObject* modes = Group("ModeButtons", buttons);
  // The scene opens on the row; PLAY brings the cards up and ModeBack puts them away again.
  modes->SetActive(false);

  // The play button's own wiring brings the mode buttons up and turns the camera to them.
  MakeButton(
      "PlayButtonClicked", row, kCentre, {0, -20}, {560, 170}, kGo, "PLAY",
      [&menu, row, modes, glide, mounts] {
        menu.PlayButtonClicked();
        row->SetActive(false);
        modes->SetActive(true);
        glide->setMount(mounts.modes);
      },
      "play");
  MakeButton("FreeModeButtonClicked", row, kCentre, {-420, -230}, {380, 140}, kNeutral,
             "FREE DRIVE", [&menu, row, glide, mounts] {
               // A short glide up over the town, the buttons out of the way, before the
               // environment screen.
               glide->setMount(mounts.free);
               // With the row off, no second button of it can be pressed during the glide.
               row->SetActive(false);
               // A call that is already waiting is left alone, so the screen change is scheduled
               // once.
               if (!menu.IsInvoking(&MainMenuScriptNew::FreeModeButtonClicked))
                 menu.Invoke(&MainMenuScriptNew::FreeModeButtonClicked, kFreeGlide);
             });
  MakeButton("GalleryButton", row, kCentre, {0, -230}, {380, 140}, kNeutral, "GALLERY",
             [] { bl::SceneManager::LoadScene("Gallery"); });
  MakeButton("MoreAppsButtonClicked", row, kCentre, {420, -230}, {380, 140}, kReward, "MORE APPS",
             [&menu] { menu.MoreAppsButtonClicked(); });
  MakeButton(
      "QuitButtonClicked", row, kTopCentre, {kSafeWidth * 0.5f - 90, -90},
      glm::vec2(kRoundButton * 0.8f), kLeave, "", [&menu] { menu.QuitButtonClicked(); }, "close");

  // The count must match the rows of kModes.
  for (int i = 0; i < 3; ++i) {
    const ModeCard& m = kModes[i];
    // Centres the cards on the middle one: x is -440, 0 and 440. Cards 400 wide leave gaps of 40,
    // and the outer edges at 640 stay inside half of kSafeWidth, 700.
    const float x = (static_cast<float>(i) - 1.0f) * 440.0f;
    // The first card is named "ModeSelected:1". Its handler copies the mode number, so it doesn't
    // depend on the loop variable.
    auto& card = MakeButton(
        "ModeSelected:" + std::to_string(m.mode), modes, kCentre, {x, -90}, {400, 330}, m.colour,
        "", [&menu, mode = m.mode] { menu.ModeSelected(mode); }, "");
    GameObject* c = &card.gameObject();
    // Icon and texts let presses through to the card, which is the actual button.
    MakeImage("Icon", c, kCentre, {0, 50}, {140, 140}, kText, m.icon).raycastTarget = false;
    auto& caption = MakeText("Caption", c, kCentre, {0, -65}, {380, 70}, m.caption, 54.0f);
    caption.raycastTarget = false;
    caption.wrap = false;
    auto& line = MakeText("Line", c, kCentre, {0, -125}, {370, 50}, m.line, 34.0f, kTextDim);
    line.raycastTarget = false;
  }
  MakeButton(
      "ModeBack", modes, kTopCentre, {-kSafeWidth * 0.5f + 90, -90}, glm::vec2(kRoundButton * 0.8f),
      kLeave, "",
      [row, modes, glide, mounts] {
        // This handler doesn't go through the menu controller, so it plays the click itself.
        gameplay::PlayClickSound();
        modes->SetActive(false);
        row->SetActive(true);
        glide->setMount(mounts.title);
      },
      "arrow-left");

  GameObject* rate = Dialog("RateUsDialog", canvas, "ENJOYING BUSLINE?",
                            "If the ride is fun, rate us on the store. It helps a lot!", kAccent);
  MakeButton(
      "LikeButtonClicked", rate, kBottomCentre, {-220, 120}, kDialogButton, kGo, "RATE US",
      [&menu] { menu.LikeButtonClicked(); }, "star");
  MakeButton("LaterButtonClicked", rate, kBottomCentre, {220, 120}, kDialogButton, kNeutral,
             "LATER", [&menu] { menu.LaterButtonClicked(); });
  GameObject* exit = Dialog("ExitDialog", canvas, "QUIT BUSLINE?", "Leave the game now?", kLeave);
  MakeButton("YesButtonClicked", exit, kBottomCentre, {-220, 120}, kDialogButton, kLeave, "YES",
             [&menu] { menu.YesButtonClicked(); });
  MakeButton("NoButtonClicked", exit, kBottomCentre, {220, 120}, kDialogButton, kGo, "NO",
             [&menu] { menu.NoButtonClicked(); });

  // The parent of both groups: switching it off and on again hides all the buttons without
  // changing which group is showing.
  menu.MainMenuButtons = buttons;
  // The parent is the whole dialog, so the controller shows or hides the backdrop together with
  // the panel.
  menu.RateUsDialog = rate->parentObject();
  menu.ExitDialog = exit->parentObject();

  BuildMainMenuCover();
  // The menu's own controller reads the back key: it opens the exit dialog.
  AddMenuFocus(nullptr);
  return true;
}

}  // namespace

// The name must stay equal to firstScene in MakeGameContent, which opens the game here.
void RegisterMainMenu() {
  bl::SceneManager::Register("MainMenu", Build);
}

}  // namespace menus
