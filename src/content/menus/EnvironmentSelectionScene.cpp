/*
 * Builds the free-drive screen that asks for a time of day. One table drives it: Build turns an
 * entry into a card whose press passes that entry's number to the EnvironmentHandler on the
 * canvas, and the header's back button and the menu focus both call the handler's
 * BackButtonClicked. The handler therefore has to exist before the widgets that capture it by
 * reference. Two scene names lead to the same Build.
 */
#include <string>

#include "content/menus/LevelPictures.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuScenes.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "frontend/EnvironmentHandler.h"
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

const glm::vec4 kScreen{0.07f, 0.10f, 0.19f, 1.0f};

struct Environment {
  int number;
  const char* caption;
  const char* line;
  glm::vec4 tint;  // over the town's daylight picture
  glm::vec4 colour;
};

constexpr Environment kEnvironments[] = {
    {1, "DAY", "Sunny streets, busy traffic", {1, 1, 1, 1}, {0.16f, 0.56f, 0.86f, 1}},
    {2,
     "NIGHT",
     "Street lights and quiet roads",
     {0.22f, 0.26f, 0.48f, 1},
     {0.12f, 0.14f, 0.36f, 1}},
};

bool Build(bl::Scene&) {
  AddClickSound();
  GameObject* canvas = MakeCanvas("EnvironmentUI", 0);
  auto& handler = canvas->AddComponent<EnvironmentHandler>();
  AddScreenBackground(canvas, kScreen);
  AddHeader(canvas, "FREE DRIVE: TIME OF DAY", "BackButtonClicked",
            [&handler] { handler.BackButtonClicked(); });

  // Both cards share level 1's first picture; the tint makes the difference, white leaving it
  // unchanged for day and dark blue turning it to night. An empty name means there is no picture,
  // and the card then keeps a plain rectangle in the tint colour.
  const std::string photo = LevelPhotoSprite(1, 0);
  constexpr int kCount = sizeof kEnvironments / sizeof kEnvironments[0];
  for (int i = 0; i < kCount; ++i) {
    const Environment& e = kEnvironments[i];
    // Centres the row whatever the table's length: two entries give x = -310 and 310, and a third
    // would give -620, 0 and 620. Cards are 560 wide, so a step of 620 leaves 60 between them.
    const float x = (static_cast<float>(i) - (kCount - 1) * 0.5f) * 620.0f;
    auto& card = MakeButton("EnvironmentButtonClicked:" + std::to_string(e.number), canvas, kCentre,
                            {x, -20}, {560, 520}, e.colour, "",
                            [&handler, n = e.number] { handler.EnvironmentButtonClicked(n); });
    GameObject* c = &card.gameObject();
    auto& picture = MakeImage("Picture", c, kCentre, {0, 60}, {520, 292}, e.tint);
    // The picture and texts lie on top of the button, so they let presses through to the card.
    picture.raycastTarget = false;
    if (!photo.empty()) picture.SetSprite(photo);
    auto& caption = MakeText("Caption", c, kCentre, {0, -150}, {520, 80}, e.caption, 64.0f);
    caption.raycastTarget = false;
    caption.wrap = false;
    MakeText("Line", c, kCentre, {0, -215}, {520, 50}, e.line, 32.0f, kTextDim).raycastTarget =
        false;
  }
  AddMenuFocus([&handler] { handler.BackButtonClicked(); });
  return true;
}

}  // namespace

void RegisterEnvironmentSelection() {
  // The main menu's free-drive button loads it under this spelling...
  bl::SceneManager::Register("Evnironment Selection", Build);
  // ...and the level list under the right one.
  bl::SceneManager::Register("Environment Selection", Build);
}

}  // namespace menus
