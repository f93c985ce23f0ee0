#pragma once

namespace scenes {

// The Career levels built from their files (assets/levels/career-NN.json; level 1 so far):
// registers the level templates "Level1".. from the files over the placeholders, the four
// buses in every level scene, and a check that keeps a level scene from being entered when
// its file is unsound (the report names the file and the field at fault). Call after the
// level scenes and the driving controls are registered.
void RegisterCareerLevels();

// How many Career levels come from files; the rest keep their placeholder road.
inline constexpr int kCareerLevelsFromFiles = 1;

}  // namespace scenes
