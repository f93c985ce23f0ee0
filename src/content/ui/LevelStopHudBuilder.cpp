#include "content/ui/LevelStopHudBuilder.h"

#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "gameplay/RouteGuide.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sdf.h"
#include "platform/ui/SpriteCanvas.h"
#include "platform/ui/Text.h"
#include "world/ParkingPositionScript.h"
#include "world/RouteStopScript.h"

using bl::GameObject;
using glm::vec2;
namespace ui = bl::ui;

namespace level_ui {

namespace {

constexpr int kIcon = 128;
const glm::vec4 kWhite{1.0f};

void DoorIcon() {
  // Two door leaves parted, with arrows showing them slide open.
  ui::SpriteCanvas c(kIcon, kIcon);
  c.PaintUnit(
      [](vec2 p) {
        const float left = ui::Sdf::RoundBox(p - vec2(-0.42f, 0.0f), vec2(0.22f, 0.78f), 0.06f);
        const float right = ui::Sdf::RoundBox(p - vec2(0.42f, 0.0f), vec2(0.22f, 0.78f), 0.06f);
        return std::min(left, right);
      },
      kWhite);
  c.PaintUnit(
      [](vec2 p) {
        p.x = std::abs(p.x);
        const float shaft = ui::Sdf::Capsule(p, {0.02f, 0.0f}, {0.12f, 0.0f}, 0.08f);
        return std::min(shaft, ui::Sdf::Polygon(p, {{0.0f, 0.0f}, {0.1f, 0.12f}, {0.1f, -0.12f}}));
      },
      kWhite);
  c.Register("door");
}

void PassengerIcon() {
  ui::SpriteCanvas c(kIcon, kIcon);
  c.PaintUnit(
      [](vec2 p) {
        const float head = ui::Sdf::Circle(p - vec2(0.0f, 0.52f), 0.26f);
        const float body = ui::Sdf::RoundBox(p - vec2(0.0f, -0.38f), vec2(0.42f, 0.5f), 0.3f);
        return std::min(head, body);
      },
      kWhite);
  c.Register("passenger");
}

}  // namespace

void RegisterLevelStopSprites() {
  DoorIcon();
  PassengerIcon();
}

LevelStopHud BuildLevelStopHud(GameObject* hud) {
  using namespace level_ui;
  LevelStopHud out;

  // Over the road ahead, in the middle of the view, where the driver looks.
  auto& ring = MakeImage("parkingImage", hud, {0.5f, 0.5f}, {0.0f, 170.0f}, {240.0f, 240.0f},
                         kAccent, "ring");
  ring.fillMethod = ui::FillMethod::Radial360;
  ring.fillOrigin = static_cast<int>(ui::FillOrigin::RadialTop);
  ring.setFillAmount(0.0f);
  ring.raycastTarget = false;
  ring.gameObject().SetActive(false);
  out.parkingImage = &ring.gameObject();

  // Reaches the bay that is live when pressed: the button outlives the bay it served.
  auto& gate = MakeButton(
      "OpenGateButton", hud, {0.5f, 0.0f}, {0.0f, 150.0f}, {600.0f, 180.0f}, kGo, "OPEN DOORS",
      [] {
        if (auto* bay = GameObject::FindObjectOfType<ParkingPositionScript>())
          bay->DoorOpenButtonClicked();
        // A free map's stops: only the one holding the bus opens.
        for (auto* stop : GameObject::FindObjectsOfType<RouteStopScript>())
          stop->DoorOpenButtonClicked();
      },
      "door");
  gate.gameObject().SetActive(false);
  out.openGateButton = &gate.gameObject();

  // Under the countdown, above the guide: beside the countdown it ran into the corner buttons on a
  // 16:9 screen, and the free map's corner view takes the top left.
  auto& badge =
      MakeImage("cha", hud, {0.5f, 1.0f}, {0.0f, -205.0f}, {380.0f, 100.0f}, kHudBoard, "panel");
  badge.raycastTarget = false;
  auto& icon = MakeImage("Icon", &badge.gameObject(), {0.0f, 0.5f}, {60.0f, 0.0f}, {70.0f, 70.0f},
                         kGo, "passenger");
  icon.raycastTarget = false;
  MakeText("Caption", &badge.gameObject(), {0.5f, 0.5f}, {35.0f, 0.0f}, {290.0f, 90.0f}, "ON BOARD",
           kCaptionSize)
      .raycastTarget = false;
  badge.gameObject().SetActive(false);
  out.cha = &badge.gameObject();

  // Under the clock and the indicators, over the sky: which way the next stop lies, how far.
  auto& guide =
      MakeImage("board", hud, {0.5f, 1.0f}, {0.0f, -365.0f}, {380.0f, 96.0f}, kHudBoard, "panel");
  guide.raycastTarget = false;
  auto& arrow = MakeImage("arrow", &guide.gameObject(), {0.0f, 0.5f}, {55.0f, 0.0f}, {76.0f, 76.0f},
                          kAccent, "guide");
  arrow.raycastTarget = false;
  auto& far = MakeText("distance", &guide.gameObject(), {0.5f, 0.5f}, {35.0f, 0.0f},
                       {290.0f, 80.0f}, "", kCaptionSize);
  far.raycastTarget = false;
  guide.gameObject().SetActive(false);
  auto& route = hud->AddComponent<RouteGuide>();
  route.board = &guide.gameObject();
  route.arrow = &arrow;
  route.distance = &far;
  return out;
}

}  // namespace level_ui
