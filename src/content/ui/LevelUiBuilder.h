#pragma once
#include "content/ui/LevelUi.h"

class GameplayScript;

namespace level_ui {

// Builds the UI every level scene shares: the countdown, count and level boards, the pause
// button, the steering controls and start-engine button, the end images, the please-wait
// image, the objective, pause, complete and failed dialogs, the fade image and the three
// sounds. Buttons are wired to the dialog scripts and to the controller.
LevelUi BuildLevelUi(const LevelUiOptions& options, GameplayScript& controller);

// Hands the UI to the controller's fields (after later pieces have added their controls).
void ConnectLevelUi(const LevelUi& ui, GameplayScript& controller);

}  // namespace level_ui
