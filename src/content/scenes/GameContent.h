#pragma once
#include "platform/app/App.h"

namespace scenes {

// Every scene, template and sprite of the game, and the scene a plain start opens.
bl::app::GameContent MakeGameContent();

}  // namespace scenes
