/*
 * Makes the two hurdle buttons and ties each to its method on the gameplay controller. Both are
 * then listed among the game buttons, so they are handled with the other controls.
 */
#include "content/destruction/DestructionHud.h"

#include <functional>

#include "content/ui/LevelUi.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace destruction {

namespace {

constexpr glm::vec2 kSize{270.0f, 150.0f};
const glm::vec4 kUp{0.86f, 0.20f, 0.16f, 0.92f};
const glm::vec4 kDown{0.17f, 0.47f, 0.82f, 0.92f};

// The hurdle answers the moment a thumb lands, not when it lifts.
bl::ui::Button& HurdleButton(const char* name, level_ui::LevelUi& ui, float x, glm::vec4 colour,
                             const char* caption, std::function<void()> op) {
  bl::ui::Button& b = level_ui::MakeButton(name, ui.hud, level_ui::kBottomCentre, {x, 320.0f},
                                           kSize, colour, caption, nullptr);
  // The action is hung on the press event here, and MakeButton is given nullptr in its place.
  b.onPress.push_back(std::move(op));
  return b;
}

}  // namespace

void BuildHurdleButtons(level_ui::LevelUi& ui, GameplayScript& controller) {
  // The handlers keep this pointer, so the controller must outlive the buttons.
  GameplayScript* c = &controller;
  // Centres 290 apart with a width of 270 leave 20 between the buttons.
  bl::ui::Button& up =
      HurdleButton("HurdleBtnUp", ui, 125.0f, kUp, "BLOCK", [c] { c->HurdleBtnUp(); });
  bl::ui::Button& down =
      HurdleButton("HurdleBtnDown", ui, -165.0f, kDown, "OPEN", [c] { c->HurdleBtnDown(); });
  ui.gameButtons.push_back(&up.gameObject());
  ui.gameButtons.push_back(&down.gameObject());
}

}  // namespace destruction
