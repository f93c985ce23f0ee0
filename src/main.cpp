#include <string>
#include <vector>

#include "content/GameContent.h"
#include "platform/app/App.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return bl::app::RunApp(args, MakeGameContent());
}
