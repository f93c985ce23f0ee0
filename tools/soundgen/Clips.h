#pragma once
#include <string_view>
#include <vector>

#include "Dsp.h"

// The recipe of every sound the game plays, by the name it is loaded under.
namespace soundgen {

struct Recipe {
  std::string_view name;
  Buffer (*make)();
};

// Menus and results.
Buffer MakeClick();
Buffer MakeChime();
Buffer MakeLevelComplete();
Buffer MakeLevelFailed();
// The bus.
Buffer MakeHorn();
Buffer MakeIndicator();
Buffer MakeEngine();
Buffer MakeSiren();
Buffer MakeDoor();
// The world around it.
Buffer MakeCrash();
Buffer MakeFootsteps();
Buffer MakeTrain();
// Balloon mode's gun.
Buffer MakeBalloonHit();
Buffer MakeShotMiss();

const std::vector<Recipe>& Recipes();

}  // namespace soundgen
