#pragma once

class GameplayScript;
namespace level_ui {
struct LevelUi;
}

namespace destruction {

// The hurdle's two buttons, "HurdleBtnUp" and "HurdleBtnDown", big and side by side where the
// right thumb rests, wired to the controller; shown during play with the other controls.
void BuildHurdleButtons(level_ui::LevelUi& ui, GameplayScript& controller);

}  // namespace destruction
