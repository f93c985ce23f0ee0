#pragma once
#include <string>

// Pictures of the levels, rendered from the levels themselves by the game at build time
// (tools/levelphotos.cmake runs the "LevelPhoto" scene) and kept in <assets>/photos.
namespace menus {

// The file of a view of a Career level: "photos/career-03-0.png" for level 3, view 0.
std::string LevelPhotoFile(int level, int view);

// The sprite of view `view` of a Career level, read once per run; "" when there is no such
// picture (a level without its file yet, or a build that made no photos).
std::string LevelPhotoSprite(int level, int view);

// How many views of each level the photo tool renders.
inline constexpr int kPhotoViews = 5;

// The photo scene: the world of Career level "PhotoLevel" seen from view "PhotoView" (both
// read from the settings store, which the tool's script writes), with no controls over it.
void RegisterLevelPhotoScene();

}  // namespace menus
