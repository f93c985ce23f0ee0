/*
 * Builds the shared UI of a level on one canvas and records the pieces in a LevelUi struct that is
 * passed from builder to builder. BuildLevelUi first puts the dialog scripts on the canvas,
 * because the HUD and dialog builders copy those script pointers into their button handlers. The
 * HUD, end images, dialogs and fade image follow, then the sounds, and last the script fields that
 * point back at the finished objects. ConnectLevelUi is a separate, later step that passes the
 * struct's pointers to the controller. Widgets are also found by child names such as "Title" and
 * "Caption", so those names are part of the contract with the widget helpers.
 */
#include "content/ui/LevelUiBuilder.h"

#include <initializer_list>

#include "content/art/ClipNames.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "gameplay/GameCompleteScript.h"
#include "gameplay/GameFailScript.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/GraphicsQuality.h"
#include "gameplay/LevelBackKey.h"
#include "gameplay/LevelUiCaption.h"
#include "gameplay/LevelUiFade.h"
#include "gameplay/LevelUiPopIn.h"
#include "gameplay/LevelUiSpin.h"
#include "gameplay/ObjectiveDialogScript.h"
#include "gameplay/PauseMenuScript.h"
#include "gameplay/RouteGuide.h"
#include "gameplay/SettingsKeys.h"
#include "gameplay/blackImageScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using bl::GameObject;
namespace ui = bl::ui;
using namespace level_ui;

namespace level_ui {

namespace {

// Each sound gets an object of its own with one source, set neither to play on awake nor to loop,
// so building the level is silent and a clip plays once when something starts it.
GameObject* MakeSound(const std::string& name, GameObject* parent, const char* clip) {
  GameObject* o = GameObject::Create(name, parent);
  auto& source = o->AddComponent<bl::AudioSource>();
  source.clip = clip;
  source.playOnAwake = false;
  source.loop = false;
  return o;
}

// A dark board on the HUD holding one large label.
ui::Text& MakeBoard(const std::string& boardName, const std::string& textName, GameObject* hud,
                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size, const std::string& text,
                    std::string_view icon) {
  auto& board = MakeImage(boardName, hud, anchor, position, size, kHudBoard, "panel");
  board.raycastTarget = false;
  GameObject* b = &board.gameObject();
  // With an icon the text moves right by the shift and narrows by twice the shift, which keeps its
  // right edge on the board's edge. A 400x120 board would shift by 36 and leave a text 328 wide.
  // Without an icon the shift stays 0 and the text fills the board, as it does for the three
  // boards of the HUD.
  float textShift = 0.0f;
  if (!icon.empty()) {
    const float side = size.y * 0.6f;
    auto& glyph =
        MakeImage("Icon", b, {0.0f, 0.5f}, {size.y * 0.5f, 0.0f}, {side, side}, kAccent, icon);
    glyph.raycastTarget = false;
    glyph.preserveAspect = true;
    textShift = size.y * 0.3f;
  }
  return MakeText(textName, b, kCentre, {textShift, 0.0f}, {size.x - 2.0f * textShift, size.y},
                  text, kHudTextSize);
}

// A full-width banner shown the moment a level ends; its picture starts switched off and its
// caption follows it.
GameObject* MakeEndBanner(const std::string& name, GameObject* parent, const std::string& text,
                          glm::vec4 color) {
  auto& banner = MakeImage(name, parent, kCentre, {0.0f, 120.0f}, {1920.0f, 240.0f}, color);
  // Only the image and text components are switched off here; the object itself stays active.
  // Whoever shows the banner must therefore enable the image, not activate the object. The dialogs
  // work the other way round and are hidden as whole objects.
  banner.setEnabled(false);
  banner.raycastTarget = false;
  GameObject* b = &banner.gameObject();
  auto& caption = MakeText("Caption", b, kCentre, {0.0f, 0.0f}, {1800.0f, 220.0f}, text, 110.0f);
  caption.setEnabled(false);
  auto& follow = b->AddComponent<LevelUiCaption>();
  follow.image = &banner;
  follow.caption = &caption;
  return b;
}

// A dialog: an object over the whole screen, a backdrop that takes the touches behind it and
// a panel that pops in.
GameObject* MakeDialog(const std::string& name, GameObject* parent, glm::vec2 size,
                       const std::string& title, glm::vec4 titleColor, GameObject** panelOut) {
  // The dialog comes back active, so a builder that wants it hidden has to deactivate it after
  // filling the panel. The backdrop is created beside the panel, not inside it, so that the pop-in
  // component sits on the panel alone. Content goes under `panelOut`, while showing and hiding
  // goes through the returned root.
  GameObject* dialog = &MakeStretched(name, parent).gameObject();
  MakeBackdrop(dialog);
  GameObject* panel = MakePanel("Panel", dialog, size, title, titleColor);
  panel->AddComponent<LevelUiPopIn>();
  *panelOut = panel;
  return dialog;
}

// One button of a dialog's row: where it stands on the panel and the operation it calls.
template <class Script>
struct DialogButton {
  const char* name;
  glm::vec2 position;
  glm::vec4 colour;
  const char* caption;
  const char* icon;
  void (Script::*press)();
};

// Turns a table of member-function pointers into buttons that call them on one script. The script
// pointer is stored in the handlers, so the script must live as long as the buttons.
template <class Script>
void MakeButtonRow(GameObject* panel, glm::vec2 anchor, Script* script,
                   std::initializer_list<DialogButton<Script>> row) {
  for (const DialogButton<Script>& b : row) {
    // Copied out of the row because `b` refers to an element of a temporary list that is gone once
    // the row is built; a handler that captured `b` by reference would dangle when pressed.
    auto press = b.press;
    MakeButton(
        b.name, panel, anchor, b.position, kDialogButton, b.colour, b.caption,
        [script, press] { (script->*press)(); }, b.icon);
  }
}

// Needs `out.canvas` and `out.pauseMenu` to be set already: the pause button's handler copies the
// menu pointer while it is being made, so a null there would stay null. The whole HUD hangs under
// one safe-area object, and later pieces parent their widgets to it too.
void BuildHud(LevelUi& out, const LevelUiOptions& options) {
  GameObject* hud = &MakeStretched("HUD", out.canvas).gameObject();
  hud->AddComponent<ui::SafeArea>();
  out.hud = hud;

  out.timeText =
      &MakeBoard("TimeBoard", "TimeText", hud, kTopCentre, {0.0f, -80.0f}, {400.0f, 120.0f},
                 GameplayScript::ToMinuteSeconds(options.levelTime), {});
  out.levelText = &MakeBoard("LevelBoard", "LevelText", hud, kTopLeft, {220.0f, -80.0f},
                             {380.0f, 110.0f}, options.levelCaption, {});
  // MakeBoard returns the text, and its parent is the board, so switching the parent hides the
  // background along with the label. The count board below is handled in the same way.
  out.levelText->gameObject().parentObject()->SetActive(!options.levelCaption.empty());
  out.countText = &MakeBoard("CountBoard", "CountText", hud, kTopLeft, {220.0f, -205.0f},
                             {380.0f, 110.0f}, "0/0", {});
  out.countText->gameObject().parentObject()->SetActive(options.showTargetCount);

  // The steering controls; their driving behaviours come with the driving controls.
  out.leftButton = &MakeButton("LeftButton", hud, kBottomLeft, {150.0f, 170.0f}, {210.0f, 210.0f},
                               kControl, "", nullptr, "arrow-left")
                        .gameObject();
  out.rightButton = &MakeButton("RightButton", hud, kBottomLeft, {400.0f, 170.0f}, {210.0f, 210.0f},
                                kControl, "", nullptr, "arrow-right")
                         .gameObject();
  // The wheel and the two arrow buttons share the bottom-left corner: the wheel spans x from 60 to
  // 520, the arrows from 45 to 505. They are alternatives rather than neighbours, and the pause
  // menu receives all three so that it can switch between them.
  auto& wheel = MakeImage("Steering", hud, kBottomLeft, {290.0f, 270.0f}, {460.0f, 460.0f},
                          kControl, "steering-wheel");
  wheel.preserveAspect = true;
  out.steering = &wheel.gameObject();
  // No press handler is attached here, nor to the arrow buttons; passing nullptr makes MakeButton
  // skip the listener, and the behaviour has to be added to the object afterwards.
  out.startEngin = &MakeButton("startEngin", hud, kBottomCentre, {0.0f, 130.0f}, kWideButton,
                               kReward, "START ENGINE", nullptr)
                        .gameObject();
  out.pauseButton =
      &MakeButton(
           "PauseButtonClicked", hud, kTopRight, {-120.0f, -120.0f}, {kRoundButton, kRoundButton},
           kControl, "", [menu = out.pauseMenu] { menu->PauseButtonClicked(); }, "pause")
           .gameObject();
  // The order matters because the controller works by position in this list. Further controls may
  // only be appended; inserting one among these five would shift the entries after it.
  out.gameButtons = {out.leftButton, out.rightButton, out.steering, out.startEngin,
                     out.pauseButton};
}

// The two banners start with their components disabled but their objects active, while the
// please-wait screen is deactivated as a whole, backdrop, spinner and caption together.
void BuildEndImages(LevelUi& out) {
  out.failImg = MakeEndBanner("failImg", out.canvas, "LEVEL FAILED", kFailBanner);
  out.completeImg = MakeEndBanner("completeImg", out.canvas, "LEVEL COMPLETE", kCompleteBanner);

  GameObject* wait = &MakeStretched("plzwait", out.canvas).gameObject();
  AddImage(*wait, kBackdrop);
  auto& ring =
      MakeImage("Spinner", wait, kCentre, {0.0f, 70.0f}, {150.0f, 150.0f}, kAccent, "ring");
  ring.raycastTarget = false;
  // Three quarters of a ring, turning.
  ring.fillMethod = ui::FillMethod::Radial360;
  ring.setFillAmount(0.75f);
  ring.gameObject().AddComponent<LevelUiSpin>();
  MakeText("Caption", wait, kCentre, {0.0f, -70.0f}, {1000.0f, 100.0f}, "PLEASE WAIT...",
           kTitleSize);
  wait->SetActive(false);
  out.plzwait = wait;
}

// This is the one dialog left active when its builder returns; the others end by deactivating
// theirs. The objective text keeps clear of the title strip: on a 700-high panel the strip ends
// 200 above the centre, and the text's box reaches up to 190.
void BuildObjectiveDialog(LevelUi& out, const LevelUiOptions& options) {
  GameObject* panel = nullptr;
  out.objectiveDialog =
      MakeDialog("ObjectiveDialog", out.canvas, {1240.0f, 700.0f}, "OBJECTIVE", kAccent, &panel);
  // Dark letters on the yellow strip.
  auto* title = panel->transform().Find("Title")->gameObject().GetComponent<ui::Text>();
  // MakePanel returns only the panel, so the title was looked up by the name "Title" that
  // MakePanel gives it; the two names must change together. The outline goes as well, since it was
  // set for light text on a dark ground.
  title->color = kTextDark;
  title->outline = false;
  out.objective = &MakeText("objective", panel, kCentre, {0.0f, 40.0f}, {1080.0f, 300.0f},
                            options.objectiveText, kBodySize);
  // The pointer is copied into a local so that the handler holds the script itself. Capturing
  // `out` by reference would tie the handler to a struct that is a local variable of BuildLevelUi.
  auto* script = out.objectiveScript;
  MakeButton(
      "OkButtonClicked", panel, kBottomCentre, {0.0f, 130.0f}, kDialogButton, kGo, "OK",
      [script] { script->OkButtonClicked(); }, "check");
}

// An icon on a scheme option, placed about the middle of the tile's upper part.
void MakeGlyph(GameObject* tile, std::string_view sprite, glm::vec2 at, glm::vec2 size,
               float turn = 0.0f) {
  auto& glyph = MakeImage("Icon", tile, kCentre, at, size, kText, sprite);
  glyph.raycastTarget = false;
  glyph.preserveAspect = true;
  glyph.transform().setLocalEulerAngles({0.0f, 0.0f, turn});
}

// One of the three scheme options of the pause dialog, with its check mark (a green disc
// with a tick in its top-right corner).
GameObject* MakeSchemeOption(const std::string& name, GameObject* parent, float x,
                             const std::string& caption, std::function<void()> onClick,
                             const std::string& checkName,
                             const std::function<void(GameObject*)>& drawIcon) {
  // The button is made without a caption because MakeButton would centre it vertically; the label
  // is placed low on the tile instead, leaving the upper part for the icon.
  auto& tile = MakeButton(name, parent, kBottomCentre, {x, 160.0f}, {330.0f, 220.0f}, kPanelInset,
                          "", std::move(onClick));
  GameObject* t = &tile.gameObject();
  // Runs at once, while the tile is being built, so the drawing function need not outlive this
  // call. The press handler does outlive it and is moved into the button.
  drawIcon(t);
  MakeText("Label", t, kBottomCentre, {0.0f, 36.0f}, {310.0f, 56.0f}, caption, kCaptionSize);
  auto& mark = MakeImage(checkName, t, kTopRight, {-6.0f, -6.0f}, {84.0f, 84.0f}, kGo, "circle");
  mark.raycastTarget = false;
  auto& tick =
      MakeImage("Tick", &mark.gameObject(), kCentre, {0.0f, 0.0f}, {52.0f, 52.0f}, kText, "check");
  tick.raycastTarget = false;
  // The result is the check mark, not the tile. The tick is a child of the disc, so switching this
  // one object shows or hides both.
  return &mark.gameObject();
}

// Lays out three rows below the title strip: the menu actions, the settings buttons and the
// steering schemes. The handlers keep a copy of the menu pointer, which must be set before this
// runs; the menu's own fields are filled in afterwards by BuildLevelUi.
void BuildPauseDialog(LevelUi& out) {
  GameObject* panel = nullptr;
  out.pauseDialog =
      MakeDialog("PauseDialog", out.canvas, {1400.0f, 860.0f}, "PAUSED", kNeutral, &panel);
  PauseMenuScript* menu = out.pauseMenu;
  using P = PauseMenuScript;
  MakeButtonRow<P>(
      panel, kCentre, menu,
      {{"ResumeButtonClicked", {-440.0f, 150.0f}, kGo, "RESUME", "play", &P::ResumeButtonClicked},
       {"RestartButtonClicked",
        {0.0f, 150.0f},
        kNeutral,
        "RESTART",
        "reset",
        &P::RestartButtonClicked},
       {"HomeButtonClicked", {440.0f, 150.0f}, kLeave, "HOME", "home", &P::HomeButtonClicked}});
  // The graphics settings: each press moves on to the next choice.
  auto& shadows =
      MakeButton("ShadowsButtonClicked", panel, kCentre, {-430.0f, 5.0f}, {400.0f, 84.0f}, kNeutral,
                 GraphicsQuality::ShadowsLabel(GraphicsQuality::Shadows()), nullptr);
  // Attached after the button exists because the handler needs the button's own "Caption" child,
  // which MakeButton creates. The setting moves on first and the text is changed second, so a
  // missing caption would not stop the setting from changing. The view and guide buttons follow
  // the same pattern.
  shadows.AddListener([caption = shadows.gameObject().transform().Find("Caption")] {
    const char* label = GraphicsQuality::ShadowsLabel(GraphicsQuality::CycleShadows());
    if (auto* text = caption ? caption->gameObject().GetComponent<ui::Text>() : nullptr)
      text->text = label;
  });
  auto& view =
      MakeButton("ViewButtonClicked", panel, kCentre, {0.0f, 5.0f}, {400.0f, 84.0f}, kNeutral,
                 GraphicsQuality::DrawDistanceLabel(GraphicsQuality::DrawDistance()), nullptr);
  view.AddListener([caption = view.gameObject().transform().Find("Caption")] {
    const char* label = GraphicsQuality::DrawDistanceLabel(GraphicsQuality::CycleDrawDistance());
    if (auto* text = caption ? caption->gameObject().GetComponent<ui::Text>() : nullptr)
      text->text = label;
  });
  auto& guide = MakeButton("GuideButtonClicked", panel, kCentre, {430.0f, 5.0f}, {400.0f, 84.0f},
                           kNeutral, RouteGuide::Label(RouteGuide::On()), nullptr);
  guide.AddListener([caption = guide.gameObject().transform().Find("Caption")] {
    const char* label = RouteGuide::Label(RouteGuide::Toggle());
    if (auto* text = caption ? caption->gameObject().GetComponent<ui::Text>() : nullptr)
      text->text = label;
  });
  MakeText("ControlsCaption", panel, kBottomCentre, {0.0f, 320.0f}, {1200.0f, 60.0f},
           "STEERING CONTROLS", kCaptionSize, kTextDim);
  out.buttonschecked = MakeSchemeOption(
      "ButtonsOptionClicked", panel, -380.0f, "BUTTONS", [menu] { menu->ButtonsOptionClicked(); },
      "buttonschecked",
      [](GameObject* t) {
        MakeGlyph(t, "arrow-left", {-50.0f, 30.0f}, {90.0f, 90.0f});
        MakeGlyph(t, "arrow-right", {50.0f, 30.0f}, {90.0f, 90.0f});
      });
  out.steeringchecked = MakeSchemeOption(
      "SteeringOptionClicked", panel, 0.0f, "WHEEL", [menu] { menu->SteeringOptionClicked(); },
      "steeringchecked",
      [](GameObject* t) {
        MakeGlyph(t, "steering-wheel", {0.0f, 30.0f}, {120.0f, 120.0f});
      });
  // A phone held sideways and tipped.
  out.tiltchecked = MakeSchemeOption(
      "TiltOptionClicked", panel, 380.0f, "TILT", [menu] { menu->TiltOptionClicked(); },
      "tiltchecked",
      [](GameObject* t) {
        auto& phone =
            MakeImage("Icon", t, kCentre, {0.0f, 30.0f}, {150.0f, 84.0f}, kText, "panel-outline");
        phone.raycastTarget = false;
        phone.sliceScale = 0.45f;
        phone.transform().setLocalEulerAngles({0.0f, 0.0f, 18.0f});
        MakeGlyph(&phone.gameObject(), "circle", {56.0f, 0.0f}, {16.0f, 16.0f});
      });
  // The marks start on the scheme the player chose last time.
  const int scheme = bl::SettingsStore::GetInt(keys::Controls, keys::ControlsDefault);
  // The stored values are 1 for buttons, 2 for the wheel and 3 for tilt, so at most one mark is
  // lit. Any other stored number leaves all three dark. A new scheme needs its own number here.
  out.buttonschecked->SetActive(scheme == 1);
  out.steeringchecked->SetActive(scheme == 2);
  out.tiltchecked->SetActive(scheme == 3);
  out.pauseDialog->SetActive(false);
}

// Fills the panel, puts the script on the dialog root and then hides the root. The script has to
// be added before the button row, which captures its pointer.
void BuildCompleteDialog(LevelUi& out) {
  GameObject* panel = nullptr;
  out.gameCompleteDialog = MakeDialog("GameCompleteDialog", out.canvas, {1400.0f, 780.0f},
                                      "LEVEL COMPLETE!", kCompleteBanner, &panel);
  for (int i = 0; i < 3; ++i) {
    // The middle star is larger and higher: i = 0, 1, 2 gives x = -210, 0, 210 with sizes 160,
    // 200, 160. On this 780-high panel the title strip ends 240 above the centre and the middle
    // star's top reaches 230, so raising or enlarging it soon touches the strip.
    const float size = i == 1 ? 200.0f : 160.0f;
    auto& star = MakeImage("Star", panel, kCentre, {(i - 1) * 210.0f, i == 1 ? 130.0f : 100.0f},
                           {size, size}, kAccent, "star");
    star.raycastTarget = false;
    star.preserveAspect = true;
  }
  MakeText("Message", panel, kCentre, {0.0f, -40.0f}, {1200.0f, 80.0f},
           "Great driving! The passengers made it.", kBodySize, kTextDim);
  GameCompleteScript* script = &out.gameCompleteDialog->AddComponent<GameCompleteScript>();
  out.completeScript = script;
  using C = GameCompleteScript;
  MakeButtonRow<C>(
      panel, kBottomCentre, script,
      {{"HomeButtonClicked", {-440.0f, 130.0f}, kLeave, "HOME", "home", &C::HomeButtonClicked},
       {"Restart", {0.0f, 130.0f}, kNeutral, "RETRY", "reset", &C::Restart},
       {"NextButtonClicked", {440.0f, 130.0f}, kGo, "NEXT", "play", &C::NextButtonClicked}});
  out.gameCompleteDialog->SetActive(false);
}

void BuildFailDialog(LevelUi& out, GameplayScript& controller) {
  GameObject* panel = nullptr;
  out.gameFailDialog = MakeDialog("GameFailDialog", out.canvas, {1400.0f, 820.0f}, "LEVEL FAILED",
                                  kFailBanner, &panel);
  // The reason label goes straight to the controller and has no field in LevelUi, so
  // ConnectLevelUi does not cover it. It starts empty and is to be filled when the level fails.
  // Its box spans 170 to 260 above the centre, exactly between the message below and the title
  // strip above.
  controller.FailReasonText =
      &MakeText("Reason", panel, kCentre, {0.0f, 215.0f}, {1300.0f, 90.0f}, "", kBodySize, kAccent);
  MakeText("Message", panel, kCentre, {0.0f, 130.0f}, {1200.0f, 80.0f},
           "Watch a short video to keep driving", kBodySize, kTextDim);
  // The video button calls the controller directly, unlike the row beneath it, which calls the
  // dialog's script. The handler stores this pointer, so the controller must outlive the button.
  GameplayScript* c = &controller;
  MakeButton(
      "VideoButtonClicked", panel, kCentre, {0.0f, -15.0f}, {700.0f, 170.0f}, kReward,
      "+50 SECONDS", [c] { c->VideoButtonClicked(); }, "video");
  GameFailScript* script = &out.gameFailDialog->AddComponent<GameFailScript>();
  out.failScript = script;
  using F = GameFailScript;
  MakeButtonRow<F>(
      panel, kBottomCentre, script,
      {{"HomeButtonClicked", {-230.0f, 130.0f}, kLeave, "HOME", "home", &F::HomeButtonClicked},
       {"RestartButtonClicked",
        {230.0f, 130.0f},
        kNeutral,
        "RETRY",
        "reset",
        &F::RestartButtonClicked}});
  out.gameFailDialog->SetActive(false);
}

// A black, fully opaque image over the whole canvas that starts deactivated. It is not a raycast
// target, so while it is shown it does not take touches from the widgets it covers.
void BuildFade(LevelUi& out) {
  GameObject* fade = &MakeStretched("blackImage", out.canvas).gameObject();
  AddImage(*fade, {0.0f, 0.0f, 0.0f, 1.0f}).raycastTarget = false;
  fade->AddComponent<blackImageScript>();
  fade->AddComponent<LevelUiFade>();
  fade->SetActive(false);
  out.blackImage = fade;
}

}  // namespace

// The order of calls is fixed by the pointers: canvas, then scripts, then the builders that copy
// those scripts, then the fields that need the built objects. `controller` is used for the fail
// dialog only; the rest reaches it through ConnectLevelUi.
LevelUi BuildLevelUi(const LevelUiOptions& options, GameplayScript& controller) {
  LevelUi out;
  out.canvas = MakeCanvas("LevelUI", 0);
  out.objectiveScript = &out.canvas->AddComponent<ObjectiveDialogScript>();
  out.pauseMenu = &out.canvas->AddComponent<PauseMenuScript>();
  out.canvas->AddComponent<LevelBackKey>();

  BuildHud(out, options);
  BuildEndImages(out);
  BuildObjectiveDialog(out, options);
  BuildPauseDialog(out);
  BuildCompleteDialog(out);
  BuildFailDialog(out, controller);
  BuildFade(out);

  // The sounds hang under an object of their own, created without a parent and so outside the
  // canvas.
  GameObject* sounds = GameObject::Create("LevelSounds");
  out.buttonclick = MakeSound("buttonclick", sounds, art::clips::kClick);
  out.levelFailSound = MakeSound("LevelFailSound", sounds, art::clips::kLevelFailed);
  out.levelCompleteSound = MakeSound("LevelCompleteSound", sounds, art::clips::kLevelComplete);

  // These fields can be set only now, because the objects did not exist when the scripts were
  // added. A new widget that the pause menu must switch needs a line here as well as a field in
  // LevelUi.
  out.objectiveScript->ObjectiveDialog = out.objectiveDialog;
  PauseMenuScript& menu = *out.pauseMenu;
  menu.PauseDialog = out.pauseDialog;
  menu.startEngin = out.startEngin;
  menu.buttonschecked = out.buttonschecked;
  menu.steeringchecked = out.steeringchecked;
  menu.tiltchecked = out.tiltchecked;
  menu.Steering = out.steering;
  menu.LeftButton = out.leftButton;
  menu.RightButton = out.rightButton;
  return out;
}

// The button list is taken as it stands at this call, so a control appended to `ui.gameButtons`
// afterwards does not reach the controller. The end banners and the sounds are not passed on here;
// code that needs them has to take them from the struct.
void ConnectLevelUi(const LevelUi& ui, GameplayScript& controller) {
  controller.GameButtons = ui.gameButtons;
  controller.TimeText = ui.timeText;
  controller.CountText = ui.countText;
  controller.LevelText = ui.levelText;
  controller.objective = ui.objective;
  controller.plzwait = ui.plzwait;
  controller.GameCompleteDialog = ui.gameCompleteDialog;
  controller.GameFailDialog = ui.gameFailDialog;
  controller.blackImage = ui.blackImage;
}

}  // namespace level_ui
