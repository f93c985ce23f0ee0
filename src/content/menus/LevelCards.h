#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "gameplay/GameMode.h"

namespace bl {
class GameObject;
}

namespace menus {

// The ten level cards of a mode, two rows of five, as the level lists show them. Each card is
// a button named `prefix` + index (0..9) calling onPress(index); `lockPrefix` (when not empty)
// adds a lock image over each card, hidden until the screen's controller shows it.
struct LevelCardOptions {
  int mode = ModeNumber(GameMode::Career);  // as stored: any number
  std::string prefix = "levls:";
  std::string lockPrefix = "locks:";
  glm::vec2 centre{0.0f, 0.0f};
  std::function<void(int)> onPress;
};

struct LevelCardObjects {
  bl::GameObject* levls[10] = {};
  bl::GameObject* locks[10] = {};
};

LevelCardObjects BuildLevelCards(bl::GameObject* canvas, const LevelCardOptions& options);

// "CAREER MODE", "DESTRUCTION MODE", "BALLOON MODE", or "MODE n" for a number the game
// does not have.
std::string ModeTitle(int mode);

}  // namespace menus
