/*
 * Pairs clip names with the functions that synthesise them, in one table that a caller can walk to
 * render the sounds.
 */
#include "Clips.h"

#include "content/art/ClipNames.h"

namespace soundgen {

const std::vector<Recipe>& Recipes() {
  namespace c = art::clips;
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<Recipe> all = {
      {c::kClick, MakeClick},
      {c::kHorn, MakeHorn},
      {c::kIndicator, MakeIndicator},
      {c::kEngine, MakeEngine},
      {c::kSiren, MakeSiren},
      {c::kCrash, MakeCrash},
      {c::kLevelComplete, MakeLevelComplete},
      {c::kLevelFailed, MakeLevelFailed},
      {c::kChime, MakeChime},
      {c::kFootsteps, MakeFootsteps},
      {c::kTrain, MakeTrain},
      {c::kDoor, MakeDoor},
      {c::kBalloonHit, MakeBalloonHit},
      {c::kShotMiss, MakeShotMiss},
  };
  return all;
}

}  // namespace soundgen
