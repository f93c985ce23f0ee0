/*
 * Builds the "BusSelection" scene: it takes the finished hall, puts the selection script on a
 * controller object, and hands that script the mounts, buses, camera, prices and interface parts
 * it works with. What a click does is decided in the script's methods; the code here creates the
 * objects and connects them. The hall comes first because its pointers are copied into the script.
 * Parts that depend on the selected bus, and the dialogs, start out hidden.
 */
#include "content/showroom/ShowroomScene.h"

#include <cctype>
#include <string>
#include <vector>

#include "content/bus/BusModelCatalog.h"
#include "content/menus/MenuParts.h"
#include "content/showroom/ShowroomHall.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "frontend/BusNameLabel.h"
#include "frontend/BusSelectionScriptNew.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using bl::GameObject;
using namespace level_ui;

namespace showroom {

namespace {

using Script = BusSelectionScriptNew;

// The glide to the next mount: an eighth of the way every frame.
constexpr float kGlide = 0.125f;

// "Show" brings a dialog part to its pose from `hidden`; "Close" takes it back.
void AddShowClose(GameObject* part, bl::Pose hidden, float duration) {
  // Each state holds a single pose, the one the part ends in, so opening and closing are just a
  // change of state.
  auto& anim = part->AddComponent<bl::Animator>();
  bl::Animator::State closed;
  closed.name = "Closed";
  closed.duration = duration;
  // Runs on real time, so a dialog can still open and close while the game's time scale is 0.
  closed.unscaledTime = true;
  closed.ease = bl::Animator::Ease::Smooth;
  closed.tracks.push_back({nullptr, {hidden}, true, false, true});
  // Copying the closed state keeps the duration, clock and track settings the same for both
  // directions; only the name, the easing and the pose are replaced.
  bl::Animator::State shown = closed;
  shown.name = "Shown";
  // Runs a little past the final pose and settles back, which gives the part a small bounce as it
  // arrives.
  shown.ease = bl::Animator::Ease::OutBack;
  shown.tracks[0].keys = {bl::Pose{}};
  anim.states = {closed, shown};
  anim.defaultState = "Closed";
  // The trigger names are matched as text, so the code that fires them must spell them the same
  // way.
  anim.transitions = {{"Show", true, "Shown", ""}, {"Close", true, "Closed", ""}};
  // Start out of sight, not tweening away from the full pose on the first frames.
  part->transform().setLocalPosition(hidden.position);
  // Scale is set as well as position because the two dialog parts hide differently: the backdrop
  // shrinks to nothing, the panel waits above the screen.
  part->transform().setLocalScale(hidden.scale);
}

// A dialog of two animated parts: the dimmed backdrop that grows over the screen and the
// panel that drops in from above. Returns the panel for its content.
GameObject* AddDialog(GameObject* canvas, const std::string& name, const std::string& field,
                      const std::string& title, glm::vec4 colour, std::vector<GameObject*>& parts) {
  GameObject* dialog = &MakeStretched(name, canvas).gameObject();
  GameObject* backdrop = &MakeStretched(field + ":0", dialog).gameObject();
  // Takes the clicks that miss the panel, so that they do not reach the buttons behind the dialog.
  AddImage(*backdrop, kBackdrop).raycastTarget = true;
  bl::Pose gone;
  gone.scale = glm::vec3(0.0f);
  AddShowClose(backdrop, gone, 0.2f);
  GameObject* panel = MakePanel(field + ":1", dialog, {1100.0f, 620.0f}, title, colour);
  bl::Pose above;
  // Only the position differs from the resting pose, so the panel slides in at full size.
  above.position = {0.0f, 1100.0f, 0.0f};
  AddShowClose(panel, above, 0.35f);
  // Replaces whatever the caller's list held. The order is backdrop first, then panel, matching
  // the ":0" and ":1" in their names.
  parts = {backdrop, panel};
  return panel;
}

void BuildUi(Script& s) {
  GameObject* canvas = MakeCanvas("BusSelectionUI", 0);
  // Wraps a method of the script as a click handler. The handler refers to the script component
  // itself, so that component has to exist for as long as the buttons can be pressed.
  auto op = [&s](void (Script::*fn)()) { return [&s, fn] { (s.*fn)(); }; };

  // Cash, top right, always in sight.
  auto& board =
      MakeImage("CashBoard", canvas, kTopRight, {-260, -90}, {440, 120}, kHudBoard, "panel");
  // Pure decoration must not catch clicks; the icons, the lock and the price bar are treated the
  // same way.
  board.raycastTarget = false;
  MakeImage("CoinIcon", &board.gameObject(), {0.0f, 0.5f}, {70, 0}, {84, 84}, kAccent, "coin")
      .raycastTarget = false;
  s.cashText = &MakeText("cashText", &board.gameObject(), kCentre, {40, 0}, {300, 110}, "",
                         kHudTextSize, kText);
  s.cashText->alignment = bl::ui::TextAnchor::MiddleLeft;
  MakeText("Title", canvas, kTopCentre, {0, -90}, {900, 120}, "BUS SHOWROOM", kTitleSize, kAccent)
      .wrap = false;
  auto& name = canvas->AddComponent<BusNameLabel>();
  name.showroom = &s;
  name.label = &MakeText("BusName", canvas, kTopCentre, {0, -190}, {900, 90}, "", kBodySize, kText);
  for (int n = 1; n <= bus::BusModelData::kCount; ++n) {
    const bus::BusModelData& m = bus::BusModel(n);
    std::string caption = m.name;
    // The cast to unsigned char is required: toupper is undefined for negative values, which a
    // plain char can hold for letters outside ASCII.
    for (char& c : caption) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Adding 0.5 before cutting off the fraction rounds to the nearest metre, so 11.6 shows as 12
    // m and 11.4 as 11 m. Names are added in model order, so index 0 belongs to bus 1.
    name.names.push_back(caption + "  " + std::to_string(static_cast<int>(m.length + 0.5f)) + " m");
  }

  // The lock, the price bar and the buy button of a locked bus; hidden for bus 1.
  auto& lock = MakeImage("Locked", canvas, kCentre, {0, 215}, {150, 150}, kText, "lock");
  lock.raycastTarget = false;
  s.Locked = &lock.gameObject();
  auto& bar = MakeImage("bbar", canvas, kBottomCentre, {0, 300}, {520, 120}, kHudBoard, "panel");
  bar.raycastTarget = false;
  s.bbar = &bar.gameObject();
  MakeImage("PriceCoin", s.bbar, {0.0f, 0.5f}, {70, 0}, {80, 80}, kAccent, "coin").raycastTarget =
      false;
  s.BusPriceText =
      &MakeText("BusPriceText", s.bbar, kCentre, {40, 0}, {380, 110}, "", kHudTextSize, kAccent);
  s.BuyButton = &MakeButton("BuyButton", canvas, kBottomCentre, {0, 130}, kWideButton, kAccent,
                            "BUY", op(&Script::BuyButtonClicked), "coin")
                     .gameObject();
  // All three start hidden and stay reachable through the script's pointers, so that they can be
  // shown for a locked bus.
  for (GameObject* o : {s.Locked, s.bbar, s.BuyButton}) o->SetActive(false);

  // The showroom's own buttons, hidden while a dialog is open.
  s.mainMenu = &MakeStretched("mainMenu", canvas).gameObject();
  s.leftButton =
      &MakeButton("leftButton", s.mainMenu, {0.0f, 0.5f}, {140, 0}, glm::vec2(kRoundButton),
                  kNeutral, "", op(&Script::LeftButtonClicked), "arrow-left")
           .gameObject();
  s.rightButton =
      &MakeButton("rightButton", s.mainMenu, {1.0f, 0.5f}, {-140, 0}, glm::vec2(kRoundButton),
                  kNeutral, "", op(&Script::rightButtonClicked), "arrow-right")
           .gameObject();
  MakeButton("SelectButtonClicked", s.mainMenu, kBottomRight, {-320, 130}, kWideButton, kGo,
             "DRIVE", op(&Script::SelectButtonClicked), "play");
  MakeButton("BackButtonClicked", s.mainMenu, kTopLeft, {130, -90}, glm::vec2(kRoundButton * 0.8f),
             kLeave, "", op(&Script::BackButtonClicked), "arrow-left");
  // The one button here that loads a scene directly, without passing through the script.
  MakeButton("GarageButtonClicked", s.mainMenu, kTopLeft, {420, -90}, {360, 130}, kNeutral,
             "GARAGE", [] { bl::SceneManager::LoadScene("Garage"); });
  s.VideoButton = &MakeButton("VideoButton", s.mainMenu, kBottomLeft, {320, 130}, kWideButton,
                              kReward, "+500", op(&Script::VideoButtonClicked), "video")
                       .gameObject();
  // Starts hidden, though its parent is visible; it has to be switched on by itself through the
  // script's pointer.
  s.VideoButton->SetActive(false);

  // Besides returning the panel, this fills the script's list with the two animated parts, so the
  // script can trigger them.
  GameObject* buy =
      AddDialog(canvas, "BuyDialog", "Exitanim", "BUY THIS BUS?", kAccent, s.Exitanim);
  // AddDialog returns the panel, but the script needs the root that holds both panel and backdrop,
  // which is the panel's parent.
  s.BuyDialog = buy->parentObject();
  MakeText("Body", buy, kCentre, {0, 40}, {960, 200}, "It stays yours for every drive.", kBodySize,
           kTextDim);
  MakeButton("YesButtonClickedBuyDialog", buy, kBottomCentre, {-220, 120}, kDialogButton, kGo,
             "YES", op(&Script::YesButtonClickedBuyDialog), "check");
  MakeButton("NoButtonClickedBuyDialog", buy, kBottomCentre, {220, 120}, kDialogButton, kLeave,
             "NO", op(&Script::NoButtonClickedBuyDialog), "close");

  GameObject* poor = AddDialog(canvas, "NotEnoughCashDialog", "Cashanim", "NOT ENOUGH CASH",
                               kFailBanner, s.Cashanim);
  s.NotEnoughCashDialog = poor->parentObject();
  // The amount comes from the script's constant, while the caption of the video button is a fixed
  // "+500", so a change to the constant alters only this text.
  MakeText("Body", poor, kCentre, {0, 40}, {960, 200},
           "Watch a video to earn " + std::to_string(Script::kVideoReward) + " cash.", kBodySize,
           kTextDim);
  MakeButton("OkButtonNotEnoughCash", poor, kBottomCentre, {0, 120}, kDialogButton, kGo, "OK",
             op(&Script::OkButtonNotEnoughCash), "check");

  // The loading card: its image is switched on when the showroom is left.
  GameObject* loading = &MakeStretched("Loading", canvas).gameObject();
  auto& card = AddImage(*loading, {0.07f, 0.10f, 0.19f, 1.0f});
  // Only the image is switched off and its object stays active. That does not hide children, so
  // the caption is made inactive separately.
  card.setEnabled(false);
  MakeText("Caption", loading, kCentre, {0, 0}, {1200, 200}, "LOADING...", 96.0f)
      .gameObject()
      .SetActive(false);

  menus::AddClickSound();
  // The phone's back key and Escape leave as the back button does.
  menus::AddMenuFocus(op(&Script::BackButtonClicked));
}

bool BuildBusSelection(bl::Scene&) {
  const Hall hall = BuildHall();
  GameObject* controller = GameObject::Create("BusSelectionScriptNew");
  // The controller starts at the first mount, the same place where the hall has put the camera.
  controller->transform().setPosition(hall.mounts[0]->position());
  auto& s = controller->AddComponent<Script>();
  // The script gets its own copy of the price table, in the table's order.
  s.busPrices.assign(std::begin(kBusPrices), std::end(kBusPrices));
  s.cmra1 = hall.mounts[0];
  s.cmra2 = hall.mounts[1];
  s.cmra3 = hall.mounts[2];
  s.cmra4 = hall.mounts[3];
  s.cmra5 = hall.spare;
  s.cmra = hall.camera;
  s.speedFactor = kGlide;
  s.Bus1 = hall.buses[0];
  s.Bus2 = hall.buses[1];
  s.Bus3 = hall.buses[2];
  s.Bus4 = hall.buses[3];
  // Comes after the component exists, because the click handlers are bound to it and the interface
  // pointers are stored in it.
  BuildUi(s);
  return true;
}

}  // namespace

void RegisterBusSelection() {
  bl::SceneManager::Register("BusSelection", BuildBusSelection);
}

}  // namespace showroom
