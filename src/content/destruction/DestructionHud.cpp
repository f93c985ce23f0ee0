#include "content/destruction/DestructionHud.h"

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

}  // namespace

void BuildHurdleButtons(level_ui::LevelUi& ui, GameplayScript& controller) {
  GameplayScript* c = &controller;
  bl::ui::Button& up =
      level_ui::MakeButton("HurdleBtnUp", ui.hud, level_ui::kBottomCentre, {125.0f, 320.0f}, kSize,
                           kUp, "BLOCK", [c] { c->HurdleBtnUp(); });
  bl::ui::Button& down =
      level_ui::MakeButton("HurdleBtnDown", ui.hud, level_ui::kBottomCentre, {-165.0f, 320.0f},
                           kSize, kDown, "OPEN", [c] { c->HurdleBtnDown(); });
  ui.gameButtons.push_back(&up.gameObject());
  ui.gameButtons.push_back(&down.gameObject());
}

}  // namespace destruction
