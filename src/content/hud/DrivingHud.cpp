/*
 * Builds the on-screen driving controls under one HUD object and wires each of them to the code
 * that acts on the bus, the camera or the equipment. Input flows from a widget's press, release or
 * click lists into small lambdas. Those for steering, pedals, engine start and camera look up
 * their target at the moment of use, while the equipment, siren and reset handlers keep pointers
 * taken at build time. The builders share one DrivingHud record, so order matters: the speedometer
 * step makes the indicator lamps that the equipment step then reads from it, and the other way
 * round would hand over nulls.
 */
#include "content/hud/DrivingHud.h"

#include <cmath>
#include <functional>
#include <string>

#include "camera/CameraDefault.h"
#include "content/art/ClipNames.h"
#include "content/hud/DrivingHudBus.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "controls/BusComponentsScript.h"
#include "controls/DrivingHudHold.h"
#include "controls/DrivingKeys.h"
#include "controls/LeftIndicator.h"
#include "controls/RsetNew.h"
#include "controls/SironScript.h"
#include "controls/SpeedMeter.h"
#include "controls/SteeringWheel1.h"
#include "controls/VehicleStandardInput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using bl::GameObject;
namespace ui = bl::ui;
using namespace level_ui;

namespace hud {

namespace {

constexpr float kSmallRound = 150.0f;  // the smallest touch target of the game
const glm::vec4 kThrottle{0.16f, 0.66f, 0.36f, 0.9f};
const glm::vec4 kBrake{0.86f, 0.29f, 0.24f, 0.9f};
const glm::vec4 kLampOn{0.25f, 0.95f, 0.35f, 1.0f};
const glm::vec4 kLampOff{0.25f, 0.3f, 0.35f, 0.7f};

// The orbit arrows: a tap turns this far, holding keeps turning at the rate.
constexpr float kOrbitStep = 10.0f;  // degrees
// The rate is multiplied by the time passed, so a step of 0.02 s turns the camera 1.8 degrees and
// the speed does not depend on the frame rate.
constexpr float kOrbitRate = 90.0f;  // degrees per second

// The equipment cluster's two rows, from the top right, under the view cluster's (-290).
constexpr float kEquipmentRow = -460.0f;
// Rows are 170 apart, like the columns at -460, -290 and -120, which leaves a gap of 20 between
// buttons 150 wide. A change to kSmallRound needs these offsets checked too.
constexpr float kSecondRow = -630.0f;

// The live bridge and camera rig, looked up when a control is used: the bus shown may change.
VehicleStandardInput* Bridge() {
  // Searched afresh on each call and possibly null, so callers must test the result; a press with
  // no bus in the scene then does nothing beyond the log entry.
  auto* b = GameObject::FindObjectOfType<VehicleStandardInput>();
  if (!b) bl::LogErrorOnce("Driving controls: no bus with an input bridge in the scene");
  return b;
}

CameraDefault* Rig() {
  auto* r = GameObject::FindObjectOfType<CameraDefault>();
  if (!r) bl::LogErrorOnce("Driving controls: no camera rig in the scene");
  return r;
}

// Takes a pointer to a bridge method, which lets the pedal table name its actions as plain data
// while the bridge itself is still found at press time.
void WithBridge(void (VehicleStandardInput::*op)(float), float value) {
  if (auto* b = Bridge()) (b->*op)(value);
}

// Goes out as a message by name to the bridge's object instead of a direct call, so the string has
// to match the receiving method; a renamed method would not be caught by the compiler here. The
// HUD sends -1 for left, 1 for right and 0 on release.
void Steer(float value) {
  if (auto* b = Bridge()) b->gameObject().SendMessage("SetSteerInput", value);
}

// Gives the button its look only; callers attach their own handlers to the returned reference,
// since some controls act on a click and others on press and release.
ui::Button& Control(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 pos,
                    glm::vec2 size, glm::vec4 colour, std::string_view icon,
                    const std::string& caption = {}) {
  return level_ui::MakeButton(name, parent, anchor, pos, size, colour, caption, nullptr, icon);
}

// Appends to the button's lists, so handlers already on a button that came in through a slot stay
// in place.
void OnHold(ui::Button& b, std::function<void()> press, std::function<void()> release) {
  b.onPress.push_back(std::move(press));
  b.onRelease.push_back(std::move(release));
}

// Depends on the picture being a child named "Icon". The result is null when there is no such
// child or it has no Image, so callers check before they tint it.
ui::Image* IconOf(ui::Button& b) {
  bl::Transform* icon = b.transform().Find("Icon");
  return icon ? icon->gameObject().GetComponent<ui::Image>() : nullptr;
}

// A pedal: tall, with its name under the foot plate.
ui::Button& Pedal(const std::string& name, GameObject* parent, glm::vec2 pos, glm::vec2 size,
                  glm::vec4 colour, const std::string& label) {
  ui::Button& b =
      Control(name, parent, level_ui::kBottomRight, pos, size, level_ui::kControl, "pedal");
  // The pedal's colour goes on the picture, while the button behind it keeps the common control
  // colour.
  if (ui::Image* icon = IconOf(b)) {
    icon->color = colour;
    auto* rt = icon->GetComponent<ui::RectTransform>();
    // The picture is scaled from the button and shifted up to leave room for the label. For the
    // 200 by 320 gas pedal it becomes 160 by about 198, raised by about 26.
    rt->anchoredPosition = {0.0f, size.y * 0.08f};
    rt->sizeDelta = {size.x * 0.8f, size.y * 0.62f};
  }
  level_ui::MakeText("Label", &b.gameObject(), {0.5f, 0.0f}, {0.0f, 34.0f}, {size.x, 50.0f}, label,
                     level_ui::kCaptionSize)
      .raycastTarget = false;
  return b;
}

// Each widget is taken from its slot if the level UI supplied one and built here otherwise, so the
// two sources can be mixed freely.
void BuildSteering(DrivingHud& out, const DrivingHudSlots& slots, const PlayerBus& bus) {
  GameObject* hud = slots.hud;
  out.leftButton = slots.leftButton;
  if (!out.leftButton)
    out.leftButton = &Control("LeftButton", hud, level_ui::kBottomLeft, {150.0f, 170.0f},
                              {210.0f, 210.0f}, level_ui::kControl, "arrow-left")
                          .gameObject();
  out.rightButton = slots.rightButton;
  if (!out.rightButton)
    out.rightButton = &Control("RightButton", hud, level_ui::kBottomLeft, {400.0f, 170.0f},
                               {210.0f, 210.0f}, level_ui::kControl, "arrow-right")
                           .gameObject();
  // A supplied object need not carry a Button; without one it is still returned in the record but
  // gets no steering handlers.
  if (auto* b = out.leftButton->GetComponent<ui::Button>())
    OnHold(
        *b, [] { Steer(-1.0f); }, [] { Steer(0.0f); });
  if (auto* b = out.rightButton->GetComponent<ui::Button>())
    OnHold(
        *b, [] { Steer(1.0f); }, [] { Steer(0.0f); });

  out.steering = slots.steering;
  if (!out.steering) {
    auto& image = level_ui::MakeImage("Steering", hud, level_ui::kBottomLeft, {290.0f, 270.0f},
                                      {460.0f, 460.0f}, level_ui::kControl, "steering-wheel");
    image.preserveAspect = true;
    out.steering = &image.gameObject();
  }
  auto* image = out.steering->GetComponent<ui::Image>();
  // A supplied wheel object may lack an Image, and both the tint below and SteeringWheel1 need
  // one.
  if (!image) image = &level_ui::AddImage(*out.steering, level_ui::kControl, "steering-wheel");
  // The wheel reads better white over the road than in the buttons' dark blue.
  image->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.92f);
  // Set on every run of this function, so a null wheel in the finished record means that there was
  // no HUD to build on.
  out.wheel = &out.steering->AddComponent<SteeringWheel1>();
  out.wheel->UI_Element = image;
  out.wheel->InputController = bus.bus;
}

void BuildStartEngine(DrivingHud& out, const DrivingHudSlots& slots) {
  out.startEngin = slots.startEngin;
  if (!out.startEngin)
    out.startEngin =
        &level_ui::MakeButton("startEngin", slots.hud, {0.5f, 0.0f}, {0.0f, 130.0f},
                              level_ui::kWideButton, level_ui::kReward, "START ENGINE", nullptr)
             .gameObject();
  GameObject* button = out.startEngin;
  if (auto* b = button->GetComponent<ui::Button>())
    b->AddListener([button] {
      if (auto* bridge = Bridge()) bridge->startEngine();
      // Its work is done; the pause menu keeps it hidden from now on.
      button->SetActive(false);
    });
  // DrivingKeys sits on the HUD object, not on the button, so it is not deactivated together with
  // the button after the click.
  slots.hud->AddComponent<DrivingKeys>().startEngine = button;
}

// The table drives everything: a new held control needs only a new row. GAS and BRAKE have
// separate down and up methods, both called with 1, whereas P uses one method with 1 for pressed
// and 0 for released.
void BuildPedals(DrivingHud& out, GameObject* hud) {
  using V = VehicleStandardInput;
  // Held controls: the bridge hears `down` while a finger is on them and `up` when it lifts.
  struct Hold {
    const char* name;
    glm::vec2 position;  // from the bottom-right corner
    glm::vec2 size;
    bool pedal;  // a tall foot plate with its name under it, else a round button
    // Read only for rows with pedal set to true, so a round button may leave it null but a foot
    // plate must not.
    const glm::vec4* colour;
    const char* label;
    void (V::*down)(float);
    float downValue;
    void (V::*up)(float);
    float upValue;
  } row[] = {
      {"SetRaceInputdown",
       {-150.0f, 200.0f},
       {200.0f, 320.0f},
       true,
       &kThrottle,
       "GAS",
       &V::SetRaceInputdown,
       1.0f,
       &V::SetRaceInputup,
       1.0f},
      {"SetReverseInputdown",
       {-390.0f, 170.0f},
       {200.0f, 260.0f},
       true,
       &kBrake,
       "BRAKE",
       &V::SetReverseInputdown,
       1.0f,
       &V::SetReverseInputup,
       1.0f},
      {"SetBrakeInput",
       {-600.0f, 250.0f},
       {kSmallRound, kSmallRound},
       false,
       nullptr,
       "P",
       &V::SetBrakeInput,
       1.0f,
       &V::SetBrakeInput,
       0.0f},
  };
  for (const Hold& h : row) {
    ui::Button& b = h.pedal ? Pedal(h.name, hud, h.position, h.size, *h.colour, h.label)
                            : Control(h.name, hud, level_ui::kBottomRight, h.position, h.size,
                                      level_ui::kControl, {}, h.label);
    // The method pointers and values are copied into the lambdas because the table is local and
    // gone by the time a finger touches the button. Capturing the row by reference would leave
    // them dangling.
    OnHold(
        b, [op = h.down, v = h.downValue] { WithBridge(op, v); },
        [op = h.up, v = h.upValue] { WithBridge(op, v); });
    out.controls.push_back(&b.gameObject());
  }
}

void BuildCameraButtons(DrivingHud& out, GameObject* hud) {
  // The view cluster, under pause and reset: the camera change between its orbit buttons.
  ui::Button& cam = Control("CameraButtonClicked", hud, level_ui::kTopRight, {-290.0f, -290.0f},
                            {kSmallRound, kSmallRound}, level_ui::kControl, "camera");
  cam.AddListener([] {
    if (auto* r = Rig()) r->CameraButtonClicked();
  });
  struct Arrow {
    const char* name;
    const char* icon;
    float x;
    void (CameraDefault::*op)(float);
  } arrows[] = {{"CameraLeftMove", "orbit-left", -460.0f, &CameraDefault::CameraLeftMove},
                {"CameraRightMove", "orbit-right", -120.0f, &CameraDefault::CameraRightMove}};
  for (const Arrow& a : arrows) {
    ui::Button& b = Control(a.name, hud, level_ui::kTopRight, {a.x, -290.0f},
                            {kSmallRound, kSmallRound}, level_ui::kControl, a.icon);
    auto op = a.op;
    // A press turns the full step at once, so even the shortest tap has a visible effect; the hold
    // component below adds the continuous turn.
    b.onPress.push_back([op] {
      if (auto* r = Rig()) (r->*op)(kOrbitStep);
    });
    b.gameObject().AddComponent<DrivingHudHold>().whileHeld = [op](float dt) {
      if (auto* r = Rig()) (r->*op)(kOrbitRate * dt);
    };
    out.controls.push_back(&b.gameObject());
  }
  out.controls.push_back(&cam.gameObject());

  // Beside pause at the top: both take the player out of the drive.
  ui::Button& reset = Control("RsetDown", hud, level_ui::kTopRight, {-290.0f, -120.0f},
                              {kSmallRound, kSmallRound}, level_ui::kControl, "reset");
  // The component lives on the button's own object, so the pointer kept by the button's press and
  // release handlers refers to something on that same object.
  RsetNew* rset = &reset.gameObject().AddComponent<RsetNew>();
  OnHold(
      reset, [rset] { rset->RsetDown(); }, [rset] { rset->Rsetup(); });
  out.controls.push_back(&reset.gameObject());
}

// A dashboard tell-tale: a dim arrow always there, and the lamp over it that the indicator
// switch shows and the flasher blinks.
GameObject* Lamp(const std::string& name, GameObject* parent, glm::vec2 pos, const char* sprite) {
  level_ui::MakeImage(name + "-off", parent, level_ui::kBottomLeft, pos, {84.0f, 84.0f}, kLampOff,
                      sprite)
      .raycastTarget = false;
  GameObject* lamp =
      &level_ui::MakeRect(name, parent, level_ui::kBottomLeft, pos, {84.0f, 84.0f}).gameObject();
  // The light is a child of the lamp object, so blinking it off leaves the object that carries
  // LeftIndicator active. The same component and child name serve the right-hand lamp as well.
  auto& light = level_ui::MakeImage("leftIndicator", lamp, level_ui::kCentre, {0.0f, 0.0f},
                                    {84.0f, 84.0f}, kLampOn, sprite);
  light.raycastTarget = false;
  lamp->AddComponent<LeftIndicator>().leftIndicator = &light.gameObject();
  lamp->SetActive(false);
  return lamp;
}

void BuildSpeedometer(DrivingHud& out, GameObject* hud) {
  constexpr float kSize = 280.0f;
  auto& face = level_ui::MakeImage("SpeedMeter", hud, level_ui::kBottomLeft, {210.0f, 660.0f},
                                   {kSize, kSize}, level_ui::kHudBoard, "circle");
  // The dial is for reading only: face, scale, numerals, needle and text all give up raycasts, so
  // none of them is a touch target.
  face.raycastTarget = false;
  GameObject* dial = &face.gameObject();
  level_ui::MakeImage("Dial", dial, level_ui::kCentre, {0.0f, 0.0f}, {kSize - 20.0f, kSize - 20.0f},
                      level_ui::kText, "dial")
      .raycastTarget = false;
  // The dial's scale runs clockwise from its lower left over 240 degrees to kDialTop, a
  // numeral every 20: the buses top out at 66 (80 km/h), two thirds round.
  constexpr int kDialTop = 100, kStep = 20;
  // Radius of the ring of numerals: half of the 260 wide scale picture times 0.56, about 73 units
  // from the centre.
  const float r = (kSize - 20.0f) * 0.5f * 0.56f;
  // The inclusive bound gives six numerals, 0 to 100, with the top one included.
  for (int k = 0; k <= kDialTop / kStep; ++k) {
    // Angles count anticlockwise from the right, so a rising speed subtracts: 0 lies at 210
    // degrees (lower left), 60 at 66 degrees and 100 at -30 degrees (lower right).
    const float a = glm::radians(210.0f - 240.0f * static_cast<float>(k * kStep) / kDialTop);
    level_ui::MakeText("Mark:" + std::to_string(k * kStep), dial, level_ui::kCentre,
                       {r * std::cos(a), r * std::sin(a)}, {70.0f, 34.0f},
                       std::to_string(k * kStep), 24.0f, level_ui::kTextDim)
        .raycastTarget = false;
  }
  // The needle picture points up; its zero sits at the start of the scale.
  GameObject* pivot =
      &level_ui::MakeRect("NeedlePivot", dial, level_ui::kCentre, {0.0f, 0.0f}, {kSize, kSize})
           .gameObject();
  // Up is 90 degrees, and 120 more makes 210, the angle of the 0 numeral. Putting this turn on the
  // parent leaves the needle's own rotation at zero for a standing bus. It must change together
  // with the start angle of the numerals.
  pivot->transform().setLocalEulerAngles({0.0f, 0.0f, 120.0f});
  auto& needle = level_ui::MakeImage("needle", pivot, level_ui::kCentre, {0.0f, 0.0f},
                                     {kSize - 20.0f, kSize - 20.0f}, glm::vec4(1.0f), "needle");
  needle.raycastTarget = false;
  auto& label = level_ui::MakeText("busSpeedText", dial, {0.5f, 0.0f}, {0.0f, 62.0f},
                                   {160.0f, 64.0f}, "0", 56.0f);
  label.raycastTarget = false;
  out.speedMeter = &dial->AddComponent<SpeedMeter>();
  // 240 degrees over the dial: -80 (half of maxAngle) at a third of its top.
  out.speedMeter->maxSpeed = static_cast<float>(kDialTop) / 3.0f;
  out.speedMeter->busSpeedText = &label;
  out.speedMeter->needle = &needle.transform();

  // Both lamps share a parent, and it is the parent that goes on the level's list. Hiding it for a
  // dialog leaves each lamp's own active flag alone, so an indicator that was on is still on
  // afterwards.
  GameObject* lamps = &level_ui::MakeStretched("IndicatorLamps", hud).gameObject();
  out.leftLamp = Lamp("Left-Ind", lamps, {410.0f, 720.0f}, "indicator-left");
  out.rightLamp = Lamp("right-ind", lamps, {510.0f, 720.0f}, "indicator-right");
  out.controls.push_back(dial);
  out.controls.push_back(lamps);
}

// Unlike the pedals, this equipment is bound to the bus passed in at build time: beams, siren and
// sounds all belong to that one object.
void BuildEquipment(DrivingHud& out, GameObject* hud, const PlayerBus& bus) {
  // The holder is not added to the controls list, so hiding the listed buttons does not deactivate
  // the equipment script.
  GameObject* holder = GameObject::Create("BusComponents", hud);
  auto* equipment = &holder->AddComponent<BusComponentsScript>();
  out.equipment = equipment;
  // The lamps start dark, where a lookup by name cannot see them.
  equipment->LeftIndicator = out.leftLamp;
  equipment->rightIndicator = out.rightLamp;
  equipment->headlights = bus.headlight;

  // The horn and indicator sounds are children of the bus, not of the HUD, and both start
  // disabled.
  GameObject* hornObject = GameObject::Create("horn", bus.bus);
  equipment->horn = &hornObject->AddComponent<bl::AudioSource>(art::clips::kHorn, true);
  equipment->horn->setEnabled(false);
  GameObject* tickObject = GameObject::Create("indicator", bus.bus);
  equipment->indicator = &tickObject->AddComponent<bl::AudioSource>(art::clips::kIndicator, true);
  equipment->indicator->setEnabled(false);

  struct Switch {
    const char* name;
    const char* icon;
    float x;
    void (BusComponentsScript::*op)();
  } row[] = {{"leftIndicatorclicked", "indicator-left", -460.0f,
              &BusComponentsScript::leftIndicatorclicked},
             {"emergencyindicatorclicked", "hazard", -290.0f,
              &BusComponentsScript::emergencyindicatorclicked},
             {"rightIndicatorclicked", "indicator-right", -120.0f,
              &BusComponentsScript::rightIndicatorclicked}};
  for (const Switch& s : row) {
    // The equipment cluster, two rows under the view cluster: the indicators and hazard, then
    // the lights, siren and horn.
    ui::Button& b = Control(s.name, hud, level_ui::kTopRight, {s.x, kEquipmentRow},
                            {kSmallRound, kSmallRound}, level_ui::kControl, s.icon);
    auto op = s.op;
    b.AddListener([equipment, op] { (equipment->*op)(); });
    // Hazard lights are the red triangle everyone knows.
    if (op == &BusComponentsScript::emergencyindicatorclicked) {
      if (ui::Image* icon = IconOf(b)) icon->color = glm::vec4(1.0f, 0.42f, 0.32f, 1.0f);
    } else if (ui::Image* icon = IconOf(b)) {
      icon->color = kLampOn;  // the indicators' green tell-tales
    }
    out.controls.push_back(&b.gameObject());
  }

  ui::Button& light = Control("headlightclicked", hud, level_ui::kTopRight, {-460.0f, kSecondRow},
                              {kSmallRound, kSmallRound}, level_ui::kControl, "light-on");
  // The picture names the next press: "light-on" while the beams are off.
  if (ui::Image* icon = IconOf(light)) {
    // After this rename IconOf no longer finds the picture of this button, so any tinting has to
    // come before it.
    icon->gameObject().setName("headlightonoff");
    equipment->headlightonoff = icon;
  }
  light.AddListener([equipment] { equipment->headlightclicked(); });
  out.controls.push_back(&light.gameObject());

  ui::Button& horn = Control("HornbtnClickeddown", hud, level_ui::kTopRight, {-120.0f, kSecondRow},
                             {kSmallRound, kSmallRound}, level_ui::kControl, "horn");
  // The horn follows the finger, with one call on press and another on release, where the other
  // equipment buttons act on a click.
  OnHold(
      horn, [equipment] { equipment->HornbtnClickeddown(); },
      [equipment] { equipment->HornbtnClickedup(); });
  out.controls.push_back(&horn.gameObject());

  // The siren switch: two faces in one place, the lit one while it wails.
  GameObject* faces = &level_ui::MakeRect("SirenSwitch", hud, level_ui::kTopRight,
                                          {-290.0f, kSecondRow}, {kSmallRound, kSmallRound})
                           .gameObject();
  // Sits on the parent of the two faces, so it stays active whichever face is showing.
  auto* siren = &faces->AddComponent<SironScript>();
  out.sirenSwitch = siren;
  ui::Button& off = Control("siren1", faces, level_ui::kCentre, {0.0f, 0.0f},
                            {kSmallRound, kSmallRound}, level_ui::kControl, "siren");
  off.AddListener([siren] { siren->Sirenbtn1(); });
  ui::Button& on =
      Control("siren2", faces, level_ui::kCentre, {0.0f, 0.0f}, {kSmallRound, kSmallRound},
              glm::vec4(0.85f, 0.15f, 0.2f, 0.95f), "siren");
  on.AddListener([siren] { siren->Sirenbtn2(); });
  // Just one face is active at the start, matching the siren object, which EquipBus leaves
  // inactive. With both active, two buttons would lie on the same spot.
  on.gameObject().SetActive(false);
  siren->siren1 = &off.gameObject();
  siren->siren2 = &on.gameObject();
  siren->siren = bus.siren;
  // Only the parent is listed: listing the faces themselves would let a dialog that closes switch
  // both of them on.
  out.controls.push_back(faces);
}

}  // namespace

DrivingHud BuildDrivingHud(const DrivingHudSlots& slots, const PlayerBus& bus) {
  DrivingHud out;
  // The builders rely on this check, since BuildStartEngine uses the HUD pointer without a test of
  // its own. The caller gets a record with null pointers and an empty list.
  if (!slots.hud) {
    bl::LogError("Driving controls: no HUD to put them on");
    return out;
  }
  BuildSteering(out, slots, bus);
  BuildStartEngine(out, slots);
  BuildPedals(out, slots.hud);
  BuildSpeedometer(out, slots.hud);
  BuildCameraButtons(out, slots.hud);
  BuildEquipment(out, slots.hud, bus);
  return out;
}

}  // namespace hud
