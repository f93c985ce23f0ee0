/*
 * Passes the arguments, without the program name, and the game's content to RunApp, whose result
 * becomes the exit status.
 */
#include <string>
#include <vector>

#include "content/scenes/GameContent.h"
#include "platform/app/App.h"
#include "platform/app/AppMain.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return bl::app::RunApp(args, scenes::MakeGameContent());
}
