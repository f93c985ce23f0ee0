#include "content/GameContent.h"

bl::app::GameContent MakeGameContent() {
  bl::app::GameContent c;
  c.firstScene = "Level1";
  c.registerAll = [] {};
  return c;
}
